// A progress bar: a track (WRectangle group trackGroupName, "progress_anim_bg") and a fill
// (WLinearGradient group fillGroupName, "progress_anim_fill") that grows smoothly to `value`
// (0 to 1). flatFillGroupName, when set, draws the fill as a WRectangle of that group instead
// (a paused or failed task: "progress_fill_pause", "progress_fill_error"). A light band runs
// along the fill while `running` is true, so a transfer in progress looks alive; with
// `indeterminate` a short segment sweeps the track instead (progress not known yet).
// Screen readers get a progress bar named accessibleName with the percentage.
import QtQuick 2.15

Item {
    id: root

    property real value: 0
    property bool running: false
    property bool indeterminate: false
    property string trackGroupName: "progress_anim_bg"
    property string fillGroupName: "progress_anim_fill"
    property string flatFillGroupName: ""
    property string accessibleName: ""
    readonly property real clampedValue: Math.max(0, Math.min(1, value))
    readonly property int percent: Math.round(clampedValue * 100)

    implicitWidth: 200
    implicitHeight: 6

    Accessible.role: Accessible.ProgressBar
    Accessible.name: indeterminate ? accessibleName
                                   : (accessibleName !== "" ? accessibleName + " " : "") + percent + "%"

    WRectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: "#E6EBF2"
        groupName: root.trackGroupName
        clip: true

        Item {
            id: fill
            objectName: "progressFill"
            x: root.indeterminate ? sweep.position * (track.width + width) - width : 0
            width: root.indeterminate ? track.width * 0.3 : track.width * root.clampedValue
            height: track.height
            clip: true

            WLinearGradient {
                anchors.fill: parent
                visible: root.flatFillGroupName === ""
                radius: track.radius
                gradientStartColor: "#4F8CFF"
                gradientStopColor: "#2563EB"
                groupName: root.fillGroupName
            }

            WRectangle {
                anchors.fill: parent
                visible: root.flatFillGroupName !== ""
                radius: track.radius
                color: "#94A3B8"
                groupName: root.flatFillGroupName
            }

            Behavior on width {
                enabled: !root.indeterminate
                NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
            }

            Rectangle {
                id: band
                visible: root.running && !root.indeterminate && fill.width > 0
                width: Math.min(48, fill.width)
                height: parent.height
                x: shine.position * (fill.width + width) - width
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00FFFFFF" }
                    GradientStop { position: 0.5; color: "#66FFFFFF" }
                    GradientStop { position: 1; color: "#00FFFFFF" }
                }
            }
        }
    }

    // Positions 0..1 driven by animations; only one of them runs at a time.
    QtObject {
        id: shine
        property real position: 0
    }
    QtObject {
        id: sweep
        property real position: 0
    }
    NumberAnimation {
        target: shine
        property: "position"
        from: 0
        to: 1
        duration: 1400
        loops: Animation.Infinite
        running: root.visible && root.running && !root.indeterminate
    }
    NumberAnimation {
        target: sweep
        property: "position"
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.InOutQuad
        loops: Animation.Infinite
        running: root.visible && root.indeterminate
    }
}
