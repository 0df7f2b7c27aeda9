// The rules of the update check, kept apart from the dialogs so that they can be tested alone.
.pragma library

// The version text as it is compared: the first "." removed ("1.8.2" -> "18.2",
// "2023.10.07" -> "202310.07").
function comparable(version) {
    return String(version === undefined || version === null ? "" : version).replace(".", "");
}

// True when `candidate` is a later version than `current`: the comparable texts compared
// character by character.
function isNewer(current, candidate) {
    return comparable(current) < comparable(candidate);
}

function text(value) {
    return value === undefined || value === null ? "" : String(value);
}

// A newer program version that the user has not chosen to ignore.
function offersProgram(appVersion, ignoredVersion, data) {
    var newest = text(data ? data.version : "");
    return newest !== "" && newest !== text(ignoredVersion) && isNewer(appVersion, newest);
}

// The About page after "Check for Update": "new" or "latest".
function aboutState(appVersion, ignoredVersion, data) {
    return offersProgram(appVersion, ignoredVersion, data) ? "new" : "latest";
}

// The yt-dlp version installed: what the server found, else the version the program ships.
function installedYtdlp(data, shippedVersion) {
    var local = text(data ? data["ytdlp-local-version"] : "");
    return local !== "" ? local : text(shippedVersion);
}

// What the automatic check opens: "newVersion", "component" or "" (nothing).
//   data           the checkUpdate reply's data
//   ytdlpVersion   the yt-dlp version installed
//   canReplace     whether an updated yt-dlp can be put in place (the tool folder is writable)
function automaticAction(appVersion, ignoredVersion, data, ytdlpVersion, canReplace) {
    if (!data) {
        return "";
    }
    if (offersProgram(appVersion, ignoredVersion, data)) {
        return "newVersion";
    }
    var newest = text(data["ytdlp-version"]);
    var installed = text(ytdlpVersion);
    if (data["ytdlp-force"] === true && canReplace === true && installed !== "" && newest !== ""
            && isNewer(installed, newest)) {
        return "component";
    }
    return "";
}
