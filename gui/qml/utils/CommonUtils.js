// Constants shared by the screens.
.pragma library

// Language names as the translator takes them.
var LanguageStringType = {
    English: "English",
    ChineseSimp: "ChineseSimp",
    ChineseTrad: "ChineseTrad",
    German: "German",
    French: "French",
    Portuguese: "Portuguese",
    Spanish: "Spanish",
    Italian: "Italian",
    Japanese: "Japanese",
    Dutch: "Dutch",
    Korean: "Korean"
};

var LanguageCodeType = {
    English: "English",
    ChineseSimp: "ChineseSimp",
    ChineseTrad: "ChineseTrad",
    German: "German",
    French: "French",
    Portuguese: "Portuguese",
    Spanish: "Spanish",
    Italian: "Italian",
    Japanese: "Japanese",
    Dutch: "Dutch",
    Korean: "Korean"
};
