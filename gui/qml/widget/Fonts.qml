// The nine Inter weights by name. Each name is the family string to use with the weight of
// the same name (weights.<name>), e.g. font.family: Fonts.semiBold; font.weight:
// Fonts.weights.semiBold. The fonts themselves are registered by the program before any QML
// is loaded.
pragma Singleton
import QtQuick 2.15

QtObject {
    readonly property string black: "Inter"
    readonly property string bold: "Inter"
    readonly property string extraBold: "Inter"
    readonly property string extraLight: "Inter"
    readonly property string light: "Inter"
    readonly property string medium: "Inter"
    readonly property string regular: "Inter"
    readonly property string semiBold: "Inter"
    readonly property string thin: "Inter"

    readonly property var weights: ({
        black: Font.Black,
        bold: Font.Bold,
        extraBold: Font.ExtraBold,
        extraLight: Font.ExtraLight,
        light: Font.Light,
        medium: Font.Medium,
        regular: Font.Normal,
        semiBold: Font.DemiBold,
        thin: Font.Thin
    })

    // The theme's text `family` index: 0 regular, 1 medium, 2 semi-bold, 3 bold.
    readonly property var familyWeights: [Font.Normal, Font.Medium, Font.DemiBold, Font.Bold]

    function weightForFamily(index) {
        return index >= 0 && index < familyWeights.length ? familyWeights[index] : Font.Normal;
    }

    // A weight written either on Qt's scale (0-99) or on the CSS scale (100-900).
    function qtWeight(weight) {
        if (weight < 100) {
            return weight;
        }
        var css = [[100, Font.Thin], [200, Font.ExtraLight], [300, Font.Light], [400, Font.Normal],
                   [500, Font.Medium], [600, Font.DemiBold], [700, Font.Bold],
                   [800, Font.ExtraBold], [900, Font.Black]];
        var best = css[0];
        for (var i = 1; i < css.length; ++i) {
            if (Math.abs(css[i][0] - weight) < Math.abs(best[0] - weight)) {
                best = css[i];
            }
        }
        return best[1];
    }
}
