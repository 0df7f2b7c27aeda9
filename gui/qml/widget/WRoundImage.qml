// A picture with rounded corners (thumbnails). The picture is drawn on a Canvas clipped to a
// rounded rectangle, which renders on every scene graph backend; a graphical-effect mask would
// draw nothing on the software one.
//
// image     address of the picture (resource, file or web address)
// radius    corner radius
// fillMode  Image.PreserveAspectCrop (default), Image.PreserveAspectFit or Image.Stretch
// status    the loading status (Image.Null, Loading, Ready, Error)
// imageReady() once the picture is loaded, imageError() when it cannot be.
import QtQuick 2.15

Item {
    id: root

    property url image
    property real radius: 6
    property int fillMode: Image.PreserveAspectCrop
    readonly property int status: loader.status

    signal imageError()
    signal imageReady()

    implicitWidth: 98
    implicitHeight: 64

    onRadiusChanged: canvas.requestPaint()
    onFillModeChanged: canvas.requestPaint()

    // Loads the picture (shared through the picture cache with the canvas) and reports.
    Image {
        id: loader

        // The address the canvas holds, released when another one replaces it.
        property url loadedUrl

        visible: false
        asynchronous: true
        source: root.image
        onStatusChanged: {
            if (status === Image.Ready) {
                if (String(loadedUrl) !== "" && loadedUrl !== source) {
                    canvas.unloadImage(loadedUrl);
                }
                loadedUrl = source;
                canvas.loadImage(source);
                canvas.requestPaint();
                root.imageReady();
            } else if (status === Image.Error) {
                canvas.requestPaint();
                root.imageError();
            } else if (status === Image.Null) {
                canvas.requestPaint();
            }
        }
    }

    Canvas {
        id: canvas
        anchors.fill: parent

        onImageLoaded: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.clearRect(0, 0, width, height);
            var url = loader.source;
            if (loader.status !== Image.Ready || !isImageLoaded(url)) {
                return;
            }
            var iw = loader.implicitWidth;
            var ih = loader.implicitHeight;
            if (iw <= 0 || ih <= 0 || width <= 0 || height <= 0) {
                return;
            }
            var sx = 0, sy = 0, sw = iw, sh = ih;
            var dx = 0, dy = 0, dw = width, dh = height;
            var scale;
            if (root.fillMode === Image.PreserveAspectCrop) {
                scale = Math.max(width / iw, height / ih);
                sw = width / scale;
                sh = height / scale;
                sx = (iw - sw) / 2;
                sy = (ih - sh) / 2;
            } else if (root.fillMode === Image.PreserveAspectFit) {
                scale = Math.min(width / iw, height / ih);
                dw = iw * scale;
                dh = ih * scale;
                dx = (width - dw) / 2;
                dy = (height - dh) / 2;
            }
            var r = Math.max(0, Math.min(root.radius, dw / 2, dh / 2));
            ctx.beginPath();
            ctx.roundedRect(dx, dy, dw, dh, r, r);
            ctx.clip();
            ctx.drawImage(url, sx, sy, sw, sh, dx, dy, dw, dh);
        }
    }
}
