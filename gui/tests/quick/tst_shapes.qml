import QtQuick 2.15
import QtTest 1.15
import "qrc:/widget"

// Corner masks, rounded pictures and the text weights.
TestCase {
    id: testCase
    name: "Shapes"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: roundComponent
        MRoundRectangle {
            width: 100
            height: 60
            radius: 10
            color: "#336699"
        }
    }

    Component {
        id: themedRoundComponent
        WRoundRectangle {
            width: 100
            height: 60
            radius: 10
            color: "#336699"
        }
    }

    Component {
        id: imageComponent
        WRoundImage {
            width: 98
            height: 64
        }
    }

    Component {
        id: textComponent
        WTextView {
            text: "Weight"
        }
    }

    SignalSpy {
        id: readySpy
        signalName: "imageReady"
    }

    SignalSpy {
        id: errorSpy
        signalName: "imageError"
    }

    // Which corner squares cover the rounding, in the order top-left, top-right, bottom-left,
    // bottom-right.
    function squareCorners(shape) {
        var squares = [];
        for (var i = 0; i < shape.children.length; ++i) {
            var child = shape.children[i];
            if (child.atLeft !== undefined) {
                squares.push(child.visible);
            }
        }
        return squares;
    }

    function test_corner_mask_data() {
        return [
            { tag: "all", corners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop | Qt.AlignBottom,
              squares: [false, false, false, false] },
            { tag: "top", corners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop,
              squares: [false, false, true, true] },
            { tag: "left", corners: Qt.AlignLeft | Qt.AlignTop | Qt.AlignBottom,
              squares: [false, true, false, true] },
            { tag: "top-left only", corners: Qt.AlignLeft | Qt.AlignTop,
              squares: [false, true, true, true] },
            { tag: "bottom-right only", corners: Qt.AlignRight | Qt.AlignBottom,
              squares: [true, true, true, false] },
            { tag: "none", corners: 0, squares: [true, true, true, true] }
        ];
    }

    function test_corner_mask(data) {
        var shape = createTemporaryObject(roundComponent, testCase, { radiusCorners: data.corners });
        compare(squareCorners(shape), data.squares);
        var themed = createTemporaryObject(themedRoundComponent, testCase,
                                           { radiusCorners: data.corners });
        compare(squareCorners(themed.children[0]), data.squares);
    }

    function test_square_corner_keeps_its_border() {
        var shape = createTemporaryObject(roundComponent, testCase, {
            radiusCorners: Qt.AlignLeft | Qt.AlignRight | Qt.AlignTop });
        var bottomLeft = shape.children[2];
        compare(bottomLeft.visible, true);
        compare(bottomLeft.children[0].visible, false);
        shape.border.width = 2;
        shape.border.color = "#ff0000";
        // The two outer sides of the square corner carry the border: left and bottom.
        var side = bottomLeft.children[0];
        var base = bottomLeft.children[1];
        verify(side.visible && base.visible);
        compare(Qt.point(side.x, side.width), Qt.point(0, 2));
        compare(Qt.point(base.y + base.height, base.height), Qt.point(bottomLeft.height, 2));
        compare(String(side.color), "#ff0000");
        compare(Qt.point(bottomLeft.x, bottomLeft.y + bottomLeft.height), Qt.point(0, 60));
    }

    function test_round_image_signals_data() {
        return [
            { tag: "resource picture", source: "qrc:/image/main/win_logo_512.png", ready: 1, error: 0 },
            { tag: "missing file", source: "file:///nonexistent/picture.png", ready: 0, error: 1 }
        ];
    }

    function test_round_image_signals(data) {
        var image = createTemporaryObject(imageComponent, testCase);
        readySpy.target = image;
        errorSpy.target = image;
        readySpy.clear();
        errorSpy.clear();
        if (data.error > 0) {
            ignoreWarning(new RegExp(".*nonexistent.*"));
        }
        image.image = data.source;
        tryCompare(readySpy, "count", data.ready);
        tryCompare(errorSpy, "count", data.error);
        compare(image.status, data.ready ? Image.Ready : Image.Error);
    }

    Component {
        id: svgComponent
        WImage {
            source: "qrc:/image/light/icon/folder.svg"
        }
    }

    function test_svg_is_drawn_at_its_shown_size() {
        // Without a size of its own it takes the picture's; set, the picture follows it (and
        // the screen's pixel ratio) so it is never scaled up from a small raster.
        var natural = createTemporaryObject(svgComponent, testCase);
        tryCompare(natural, "status", Image.Ready);
        verify(natural.width > 0);
        compare(natural.sourceSize, Qt.size(natural.width, natural.height));
        var sized = createTemporaryObject(svgComponent, testCase, { width: 48, height: 48 });
        compare(sized.sourceSize, Qt.size(48, 48));
        tryCompare(sized, "status", Image.Ready);
        compare(sized.paintedWidth, 48);
        compare(sized.asynchronous, true);
        compare(sized.mipmap, true);
        // Cropped into a wide box: drawn as wide as the box, so the crop is never scaled up.
        var cropped = createTemporaryObject(svgComponent, testCase, {
            width: 100, height: 40, fillMode: Image.PreserveAspectCrop });
        tryCompare(cropped, "status", Image.Ready);
        tryCompare(cropped, "sourceSize", Qt.size(100, 0));
        tryCompare(cropped, "status", Image.Ready);
        compare(cropped.implicitWidth, 100);
        compare(cropped.paintedWidth, 100);
    }

    function test_family_selects_the_weight_data() {
        return [
            { tag: "regular", family: 0, weight: Font.Normal },
            { tag: "medium", family: 1, weight: Font.Medium },
            { tag: "semi-bold", family: 2, weight: Font.DemiBold },
            { tag: "bold", family: 3, weight: Font.Bold },
            { tag: "out of range", family: 7, weight: Font.Normal }
        ];
    }

    // The values are set after creation, as a theme would set them: the program's theme gives
    // every text its [GENERAL] values when it is made.
    function withValues(values) {
        var text = createTemporaryObject(textComponent, testCase);
        for (var key in values) {
            text[key] = values[key];
        }
        return text;
    }

    function test_family_selects_the_weight(data) {
        var text = withValues({ family: data.family });
        compare(text.font.family, "Inter");
        // The same weights through the Fonts singleton, as screens use it.
        compare(Fonts.weightForFamily(data.family), data.weight);
        compare(text.font.weight, data.weight);
    }

    function test_weight_rules_data() {
        return [
            { tag: "own weight on Qt's scale", props: { family: 2, weight: Font.Light }, weight: Font.Light },
            { tag: "own weight on the CSS scale", props: { family: 0, weight: 600 }, weight: Font.DemiBold },
            { tag: "bold on a regular text", props: { family: 0, bold: true }, weight: Font.Bold },
            { tag: "owner's weight wins", props: { family: 3, weight: 500, forcedWeight: Font.Light },
              weight: Font.Light }
        ];
    }

    function test_fonts_singleton() {
        var names = ["black", "bold", "extraBold", "extraLight", "light", "medium", "regular",
                     "semiBold", "thin"];
        names.forEach(function (name) {
            compare(Fonts[name], "Inter", name);
            verify(Fonts.weights[name] !== undefined, name);
        });
        compare(Fonts.weights.semiBold, Font.DemiBold);
        compare(Fonts.weights.thin, Font.Thin);
        compare(Fonts.weights.black, Font.Black);
    }

    function test_weight_rules(data) {
        var text = withValues(data.props);
        compare(text.font.weight, data.weight);
    }

    function test_text_is_plain() {
        var text = createTemporaryObject(textComponent, testCase, { text: "<b>Title</b>" });
        compare(text.textFormat, Text.PlainText);
        compare(text.Accessible.name, "<b>Title</b>");
    }
}
