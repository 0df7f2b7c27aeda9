// WLinearGradient with three colour stops: gradientStartColor, gradientMColor (in the middle)
// and gradientStopColor.
import QtQuick 2.15

WLinearGradient {
    threeStops: true
}
