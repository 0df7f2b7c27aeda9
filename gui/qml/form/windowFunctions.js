// Formatting helpers of the main window, kept free of the window so that they can be tested
// alone.
.pragma library

var sizeUnits = ["B", "KB", "MB", "GB", "TB"];

// A number with `decimals` decimals and the locale's decimal sign (no digit grouping: a size
// reads "1023.00 MB", not "1,023.00 MB"); the program's default locale unless one is given.
function localNumber(value, decimals, locale) {
    var point = (locale === undefined ? Qt.locale() : locale).decimalPoint;
    return Number(value).toFixed(decimals).replace(".", point);
}

function pathHead(isWindows) {
    return isWindows ? "file:///" : "file://";
}

// "--" for 0 (and for anything that is not a positive number); otherwise the value in the
// largest unit that keeps it at 1 or more, with two decimals: 1536 -> "1.50 KB".
// Whole bytes below one KB ("25 B"), a space before every unit, the locale's decimal sign.
function bytesToSize(bytes, locale) {
    var value = Number(bytes);
    if (!isFinite(value) || value <= 0) {
        return "--";
    }
    var i = Math.floor(Math.log(value) / Math.log(1024));
    i = Math.max(0, Math.min(i, sizeUnits.length - 1));
    return localNumber(value / Math.pow(1024, i), i === 0 ? 0 : 2, locale) + " " + sizeUnits[i];
}

// "--" for a size that is not known (0 or not a number), as the rows write it.
function byteToKb(bytes, locale) {
    var value = Number(bytes);
    return value > 0 ? localNumber(value / 1024, 2, locale) + " KB" : "--";
}

function byteToMb(bytes, locale) {
    var value = Number(bytes);
    if (!(value > 0)) {
        return "--";
    }
    var mb = value / 1048576;
    if (mb >= 1024) {
        return localNumber(mb / 1024, 2, locale) + " GB";
    }
    return localNumber(mb, 2, locale) + " MB";
}

function twoDigits(n) {
    return n < 10 ? "0" + n : String(n);
}

// 0 for 0; otherwise the local date of a seconds value as "MM-DD-YYYY".
function timestampToTime(timestamp, locale) {
    var seconds = Number(timestamp);
    if (seconds === 0 || !isFinite(seconds)) {
        return 0;
    }
    // The locale's short date (Locale.ShortFormat, 1): 3/5/24 in English, 05.03.24 in German.
    var date = new Date(seconds * 1000);
    return date.toLocaleDateString(locale === undefined ? Qt.locale() : locale, 1);
}

// Where a dialog goes to sit centred on an area: { x, y }.
function centredIn(areaX, areaY, areaWidth, areaHeight, width, height) {
    return {
        x: Math.round(areaX + (areaWidth - width) / 2),
        y: Math.round(areaY + (areaHeight - height) / 2)
    };
}
