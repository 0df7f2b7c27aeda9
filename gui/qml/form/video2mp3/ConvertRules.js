// Texts and tables of the Video to MP3 screens: the bit-rate and sample-rate texts of the
// lists, the totals line, and the entries of the conversion settings dialog with the values
// the server stores for them.

// The text for a bit rate. `user` is the user's choice ("" for automatic), `source` the
// source's audio bit rate in bit/s (text or number, "" when unknown).
function bitrateText(user, source) {
    var chosen = user === undefined || user === null ? "" : String(user);
    if (chosen !== "") {
        switch (Number(chosen)) {
        case 320000: return qsTr("HQ 320 Kbps");
        case 256000: return qsTr("MQ 256 Kbps");
        case 128000: return qsTr("LQ 128 Kbps");
        default: return qsTr("None");
        }
    }
    // An unknown source's bit rate leaves the encoder's own default: "Auto".
    var text = automaticBitrateText(source);
    return text === "" ? qsTr("Auto") : text;
}

// The length of a source in whole seconds as "HH:MM:SS"; "--" while it is not known.
function durationText(seconds) {
    var total = Math.floor(Number(seconds));
    if (!(total > 0)) {
        return "--";
    }
    function two(n) { return n < 10 ? "0" + n : String(n); }
    return two(Math.floor(total / 3600)) + ":" + two(Math.floor(total % 3600 / 60)) + ":"
            + two(total % 60);
}

// The automatic thresholds on a bit rate in bit/s: "" when it is 0 or unknown.
function automaticBitrateText(bitsPerSecond) {
    var kbps = Number(bitsPerSecond === undefined || bitsPerSecond === null ? 0 : bitsPerSecond) / 1000;
    if (!(kbps > 0)) {
        return "";
    }
    if (kbps > 256) {
        return qsTr("HQ 320 Kbps");
    }
    if (kbps > 128) {
        return qsTr("MQ 256 Kbps");
    }
    return qsTr("LQ 128 Kbps");
}

// The bit-rate line of a finished task: the chosen bit rate, else the source's, by the
// automatic thresholds ("" for 0).
function finishedBitrateText(audioBitrate, bitrate) {
    var chosen = audioBitrate === undefined || audioBitrate === null ? "" : String(audioBitrate);
    return automaticBitrateText(chosen !== "" ? chosen : bitrate);
}

// The text for a sample rate: the user's choice, or the source's rate when the user chose
// automatic; "Auto" when both are empty.
function sampleRateText(user, source) {
    var chosen = user === undefined || user === null ? "" : String(user);
    var value = chosen !== "" ? chosen : (source === undefined || source === null ? "" : String(source));
    if (value === "") {
        return qsTr("Auto");
    }
    switch (parseInt(value, 10)) {
    case 48000: return qsTr("48 KHz");
    case 44100: return qsTr("44.1 KHz");
    case 32000: return qsTr("32 KHz");
    case 22050: return qsTr("22.05 KHz");
    case 16000: return qsTr("16 KHz");
    case 8000: return qsTr("8 KHz");
    default: return qsTr("None");
    }
}

// The sample-rate line of a finished task: the chosen rate, else the source's.
function finishedSampleRateText(audioSampleRate, samplingRate) {
    var chosen = audioSampleRate === undefined || audioSampleRate === null ? "" : String(audioSampleRate);
    return chosen !== "" ? sampleRateText(chosen, "") : sampleRateText("", samplingRate);
}

// "3 items, 3.00 MB": the number of rows (in the language's plural forms) and their total size.
function totalsText(count, sizeText) {
    return qsTr("%n item(s), %1", "", count).arg(sizeText);
}

// Entries of the settings dialog: the shown name and the value stored ("" = automatic).
function bitrateEntries() {
    return [
        { name: qsTr("Auto"), value: "" },
        { name: qsTr("HQ 320 Kbps"), value: "320000" },
        { name: qsTr("MQ 256 Kbps"), value: "256000" },
        { name: qsTr("LQ 128 Kbps"), value: "128000" }
    ];
}

function sampleRateEntries() {
    return [
        { name: qsTr("Auto"), value: "" },
        { name: qsTr("48 KHz"), value: "48000" },
        { name: qsTr("44.1 KHz"), value: "44100" },
        { name: qsTr("32 KHz"), value: "32000" },
        { name: qsTr("22.05 KHz"), value: "22050" },
        { name: qsTr("16 KHz"), value: "16000" },
        { name: qsTr("8 KHz"), value: "8000" }
    ];
}

// The entry for a stored value; "Auto" (0) for a value without an entry.
function entryIndex(entries, stored) {
    var value = stored === undefined || stored === null ? "" : String(stored);
    for (var i = 0; i < entries.length; ++i) {
        if (entries[i].value === value) {
            return i;
        }
    }
    return 0;
}

// The slider runs from 0 to 150 and stands for a volume of 50 % to 200 %.
function sliderForVolume(volume) {
    var v = Number(volume);
    if (!(v > 0)) {
        v = 100;  // a task without a volume of its own keeps the source's loudness
    }
    return Math.max(0, Math.min(150, v - 50));
}

function volumeForSlider(slider) {
    return Math.round(slider) + 50;
}
