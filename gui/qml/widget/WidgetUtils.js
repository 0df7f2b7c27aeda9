// Small helpers shared by the widgets of this folder.
.pragma library

// True for the keys that press a focused control: Space, Return and Enter (not their repeats).
function activates(event) {
    if (event.isAutoRepeat) {
        return false;
    }
    return event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter;
}

// The theme state for a widget: "disable" whenever it is disabled, "normal" for an empty state.
function themeState(enabled, state) {
    if (!enabled) {
        return "disable";
    }
    return state === "" ? "normal" : state;
}

// True when a picture address names an SVG file (rendered at the size it is shown).
function isSvg(source) {
    var text = String(source).toLowerCase();
    var query = text.indexOf("?");
    if (query >= 0) {
        text = text.substring(0, query);
    }
    return text.length > 4 && text.substring(text.length - 4) === ".svg";
}
