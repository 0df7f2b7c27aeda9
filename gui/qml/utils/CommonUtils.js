// Constants shared by the screens.
.pragma library
.import "Languages.js" as Languages

// Language names as the translator takes them (each name maps to itself).
var LanguageStringType = Languages.names;

var LanguageCodeType = Languages.names;
