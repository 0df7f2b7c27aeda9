// Formatting helpers of the main window, kept free of the window so that they can be tested
// alone.
.pragma library

var sizeUnits = ["Bytes", "KB", "MB", "GB", "TB"];

function pathHead(isWindows) {
    return isWindows ? "file:///" : "file://";
}

// "--" for 0 (and for anything that is not a positive number); otherwise the value in the
// largest unit that keeps it at 1 or more, with two decimals: 1536 -> "1.50 KB".
function bytesToSize(bytes) {
    var value = Number(bytes);
    if (!isFinite(value) || value <= 0) {
        return "--";
    }
    var i = Math.floor(Math.log(value) / Math.log(1024));
    i = Math.max(0, Math.min(i, sizeUnits.length - 1));
    return (value / Math.pow(1024, i)).toFixed(2) + " " + sizeUnits[i];
}

function byteToKb(bytes) {
    return (Number(bytes) / 1024).toFixed(2) + "KB";
}

function byteToMb(bytes) {
    var mb = Number(bytes) / 1048576;
    if (mb >= 1024) {
        return (mb / 1024).toFixed(2) + "GB";
    }
    return mb.toFixed(2) + "MB";
}

function twoDigits(n) {
    return n < 10 ? "0" + n : String(n);
}

// 0 for 0; otherwise the local date of a seconds value as "MM-DD-YYYY".
function timestampToTime(timestamp) {
    var seconds = Number(timestamp);
    if (seconds === 0 || !isFinite(seconds)) {
        return 0;
    }
    var date = new Date(seconds * 1000);
    return twoDigits(date.getMonth() + 1) + "-" + twoDigits(date.getDate()) + "-"
            + date.getFullYear();
}

// Where a dialog goes to sit centred on an area: { x, y }.
function centredIn(areaX, areaY, areaWidth, areaHeight, width, height) {
    return {
        x: Math.round(areaX + (areaWidth - width) / 2),
        y: Math.round(areaY + (areaHeight - height) / 2)
    };
}
