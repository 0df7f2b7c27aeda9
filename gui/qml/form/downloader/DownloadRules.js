// The rules behind the download dialogs, free of any window: checking pasted links, reading the
// reply of a parse, the option lists of the single-video dialog, the item sizes and the
// format/quality table of the multi-video dialog, subtitle language names and the save-to
// folder. Texts are marked here and translated where they are shown:
// qsTranslate("DownloadRules", entry.name).
.pragma library
.import "../../utils/Languages.js" as Languages

var maxLinks = 50;

// A neutral page address for the invalid-link message (a reserved example domain).
var exampleUrl = "https://www.example.com/videos/example-video";

// Sites whose links are parsed with the user's login cookies.
var siteFacebook = 0;
var siteInstagram = 1;
var defaultSites = [
    {
        name: "Facebook",
        home: "https://www.facebook.com/",
        login: "https://www.facebook.com/login/",
        host: /^(?:www\.|web\.|m\.)?facebook\.com\//,
        // Pages that come after a finished login, besides the home page.
        doneMarks: ["?sk=welcome"]
    },
    {
        name: "Instagram",
        home: "https://www.instagram.com/",
        login: "https://www.instagram.com/accounts/login/",
        host: /^(?:www\.)?instagram\.com\//,
        doneMarks: ["accounts/onetap"]
    }
];
// The table in use: the sites' own addresses, unless useSites() put others in.
var sites = defaultSites.slice();

// Puts other login and home addresses in (a test's pages on 127.0.0.1, for instance); null or
// an empty list brings the sites' own back. Each entry, by site, may give `home`, `login` (both
// http or https addresses), `host` (the start of an address, without its scheme, that belongs
// to the site) and `doneMarks`; what it leaves out stays as it is for the site.
function useSites(table) {
    var next = defaultSites.slice();
    if (table !== null && table !== undefined) {
        for (var i = 0; i < defaultSites.length && i < table.length; ++i) {
            var given = table[i];
            if (given === null || given === undefined) {
                continue;
            }
            var entry = {};
            for (var key in defaultSites[i]) {
                entry[key] = defaultSites[i][key];
            }
            var web = /^https?:\/\//;
            if (web.test(String(given.home))) {
                entry.home = String(given.home);
            }
            if (web.test(String(given.login))) {
                entry.login = String(given.login);
            }
            if (typeof given.host === "string" && given.host !== "") {
                entry.host = given.host;
            }
            if (given.doneMarks !== undefined && given.doneMarks.length !== undefined) {
                entry.doneMarks = [];
                for (var m = 0; m < given.doneMarks.length; ++m) {
                    entry.doneMarks.push(String(given.doneMarks[m]));
                }
            }
            next[i] = entry;
        }
    }
    sites = next;
}

// The addresses of a site: { name, home, login, host, doneMarks }; undefined for no site.
function site(kind) {
    return sites[kind];
}

// ---- paste -------------------------------------------------------------------------------

// The site of a login link (siteFacebook, siteInstagram), or -1.
function siteOf(url, urlUtils) {
    if (urlUtils.isFackbookUrl(url)) {
        return siteFacebook;
    }
    if (urlUtils.isInstagramUrl(url)) {
        return siteInstagram;
    }
    return -1;
}

// The address whose cookies go with a login-site link: the site's home address, as when the
// link was pasted. Cookies are kept by the site's "www." domain, and a link's own host may be
// another one ("m.facebook.com", "fb.watch"), whose key would find none. "" for other links.
function cookieAddress(url, urlUtils) {
    var kind = siteOf(url, urlUtils);
    return kind < 0 ? "" : sites[kind].home;
}

// The pasted text as links: one per line, blank lines dropped, each line trimmed.
function pasteLines(text) {
    var lines = String(text).split(/\r\n|\r|\n/);
    var out = [];
    for (var i = 0; i < lines.length; ++i) {
        var line = lines[i].trim();
        if (line !== "") {
            out.push(line);
        }
    }
    return out;
}

// What confirming the paste dialog does with `text`:
//   { error: "invalid" }            the invalid-link message
//   { error: "limit" }              more than maxLinks links
//   { login: site, url: link }      one login-site link: look for its cookies first
//   { parse: [links] }              parse these links without cookies
function checkPaste(text, urlUtils) {
    var lines = pasteLines(text);
    if (lines.length === 0) {
        return { error: "invalid" };
    }
    if (lines.length > maxLinks) {
        return { error: "limit" };
    }
    if (lines.length === 1) {
        var link = lines[0];
        if (!urlUtils.isUrl(link)) {
            return { error: "invalid" };
        }
        if (urlUtils.isNeedLoginUrl(link)) {
            return { login: siteOf(link, urlUtils), url: link };
        }
        return { parse: lines };
    }
    for (var i = 0; i < lines.length; ++i) {
        // Login-site links are taken one at a time only.
        if (urlUtils.isNeedLoginUrl(lines[i]) || !urlUtils.isUrl(lines[i])) {
            return { error: "invalid" };
        }
    }
    return { parse: lines };
}

// Why a link failed, as the server names it, in words for the user.
var failureReasons = {
    "notFound": QT_TRANSLATE_NOOP("DownloadRules", "Not found"),
    "noVideo": QT_TRANSLATE_NOOP("DownloadRules", "No video on this page"),
    "loginRequired": QT_TRANSLATE_NOOP("DownloadRules", "The site needs a login"),
    "noAnswer": QT_TRANSLATE_NOOP("DownloadRules", "The site did not answer in time"),
    "unsupported": QT_TRANSLATE_NOOP("DownloadRules", "This link is not supported"),
    "other": QT_TRANSLATE_NOOP("DownloadRules", "This link could not be read")
};

function failureReason(reason) {
    return failureReasons.hasOwnProperty(reason) ? failureReasons[reason] : failureReasons.other;
}

// The links of a parseVideo reply that failed: [{ url, reason }] (the untranslated reason
// text), empty when the server names none.
function failedLinks(reply) {
    var failed = reply.data && Array.isArray(reply.data.failed) ? reply.data.failed : [];
    var out = [];
    for (var i = 0; i < failed.length; ++i) {
        var entry = failed[i] || {};
        out.push({ url: String(entry.url === undefined ? "" : entry.url),
                   reason: failureReason(String(entry.reason)) });
    }
    return out;
}

// What the reply of `parseVideo` leads to, each with `failed` (failedLinks):
//   { show: "single" | "multi", videos: [...], code, fill }   open a video dialog; `fill`
//                          names the filling of a listing whose entries are still pending
//                          (getParseFill), "" when every entry is complete
//   { show: "none" }       nothing could be parsed: the paste state, with the failed links or
//                          the error toast
//   { show: "login" }      the site wants a login first
//   { show: "failure" }    the internal-error message
function parseOutcome(reply) {
    if (reply === null || typeof reply !== "object") {
        return { show: "failure", failed: [] };
    }
    if (reply.code === 0 || reply.code === 307) {
        var videos = reply.data && Array.isArray(reply.data.video) ? reply.data.video : [];
        var failed = failedLinks(reply);
        var fill = reply.data && typeof reply.data.fill === "string" ? reply.data.fill : "";
        if (videos.length === 1) {
            return { show: "single", videos: videos, code: reply.code, failed: failed, fill: "" };
        }
        if (videos.length > 1) {
            return { show: "multi", videos: videos, code: reply.code, failed: failed, fill: fill };
        }
        return { show: "none", failed: failed };
    }
    if (reply.code === 308) {
        return { show: "login", failed: [] };
    }
    return { show: "failure", failed: [] };
}

// Whether a page the login view finished loading shows that the login is done.
function loginDone(site, address) {
    var entry = sites[site];
    if (entry === undefined) {
        return false;
    }
    var bare = String(address).replace(/^https?:\/\//, "");
    var hostLength = -1;
    if (typeof entry.host === "string") {
        hostLength = bare.indexOf(entry.host) === 0 ? entry.host.length : -1;
    } else {
        var host = entry.host.exec(bare);
        hostLength = host === null ? -1 : host[0].length;
    }
    if (hostLength < 0) {
        return false;
    }
    var rest = bare.substring(hostLength);
    if (rest === "" || bare === String(entry.home).replace(/^https?:\/\//, "")) {
        return true;
    }
    for (var i = 0; i < entry.doneMarks.length; ++i) {
        if (rest.indexOf(entry.doneMarks[i]) >= 0) {
            return true;
        }
    }
    return false;
}

// ---- single-video dialog ------------------------------------------------------------------

var videoContainers = ["mp4", "avi", "flv", "mkv", "mov", "webm"];
var videoHeights = ["4320p", "3160p", "2880p", "2160p", "1920p", "1280p", "1080p", "1024p",
                    "960p", "900p", "720p", "640p", "600p", "540p", "480p", "360p", "240p",
                    "128p"];
// Height classes shown (and asked for) as the usual height just below or above.
var heightLabels = { "600p": "540p", "900p": "720p", "1024p": "1080p" };
var audioRates = ["320k", "256k", "128k"];
var audioNames = {
    "320k": QT_TRANSLATE_NOOP("DownloadRules", "High Quality"),
    "256k": QT_TRANSLATE_NOOP("DownloadRules", "Medium Quality"),
    "128k": QT_TRANSLATE_NOOP("DownloadRules", "Low Quality")
};
var losslessName = QT_TRANSLATE_NOOP("DownloadRules", "Lossless Quality");

function sizesOf(group, key) {
    if (group === null || typeof group !== "object") {
        return null;
    }
    var sizes = group[key];
    return sizes !== null && typeof sizes === "object" ? sizes : null;
}

function bytesOf(value) {
    var n = Number(value);
    return isFinite(n) && n > 0 ? n : 0;
}

// Entries of the Video tab: { videoFormatName, formatName, size, realSize }, highest first
// per container. A class shown under another class's label is left out when that label is
// already offered for the container.
function videoOptions(formats, bytesToSize) {
    var out = [];
    var video = formats ? formats.video : null;
    for (var c = 0; c < videoContainers.length; ++c) {
        var sizes = sizesOf(video, videoContainers[c] + "_sizes");
        if (sizes === null) {
            continue;
        }
        var seen = {};
        for (var h = 0; h < videoHeights.length; ++h) {
            var key = videoHeights[h];
            if (!sizes.hasOwnProperty(key)) {
                continue;
            }
            var label = heightLabels[key] !== undefined ? heightLabels[key] : key;
            if (seen[label]) {
                continue;
            }
            seen[label] = true;
            var bytes = bytesOf(sizes[key]);
            out.push({ videoFormatName: videoContainers[c], formatName: label,
                       size: bytesToSize(bytes), realSize: bytes });
        }
    }
    var m4a = sizesOf(video, "m4a_sizes");
    if (m4a !== null) {
        var rates = ["128k", "256k", "320k"];
        for (var r = 0; r < rates.length; ++r) {
            if (m4a.hasOwnProperty(rates[r])) {
                var b = bytesOf(m4a[rates[r]]);
                out.push({ videoFormatName: "m4a", formatName: rates[r],
                           size: bytesToSize(b), realSize: b });
            }
        }
    }
    return out;
}

// Entries of the MP3 tab: { videoFormatName: "mp3", formatName (to translate), quality
// ("320Kbps"), formatNameReal ("320k"), size, realSize }, from the MP3 sizes and then the M4A
// sizes; a rate offered by both appears once, with the MP3 size.
function mp3Options(formats, bytesToSize) {
    var out = [];
    var audio = formats ? formats.audio : null;
    var groups = [sizesOf(audio, "mp3_sizes"), sizesOf(audio, "m4a_sizes")];
    var seen = {};
    for (var g = 0; g < groups.length; ++g) {
        if (groups[g] === null) {
            continue;
        }
        for (var r = 0; r < audioRates.length; ++r) {
            var key = audioRates[r];
            if (!groups[g].hasOwnProperty(key) || seen[key]) {
                continue;
            }
            seen[key] = true;
            var bytes = bytesOf(groups[g][key]);
            out.push({ videoFormatName: "mp3", formatName: audioNames[key],
                       quality: key.toUpperCase() + "bps", formatNameReal: key,
                       size: bytesToSize(bytes), realSize: bytes });
        }
    }
    return out;
}

// The WAV tab: one lossless entry when the WAV sizes (estimated from a video's sound) or the
// M4A sizes have the 320k rate.
function wavOptions(formats, bytesToSize) {
    var audio = formats ? formats.audio : null;
    var sizes = sizesOf(audio, "wav_sizes");
    if (sizes === null || !sizes.hasOwnProperty("320k")) {
        sizes = sizesOf(audio, "m4a_sizes");
    }
    if (sizes === null || !sizes.hasOwnProperty("320k")) {
        return [];
    }
    var bytes = bytesOf(sizes["320k"]);
    return [{ videoFormatName: "wav", formatName: losslessName, quality: "320Kbps",
              formatNameReal: "320k", size: bytesToSize(bytes), realSize: bytes }];
}

// The tab that opens first: Video, else MP3, else WAV (0, 1, 2).
function firstTab(videoCount, mp3Count, wavCount) {
    if (videoCount > 0) {
        return 0;
    }
    if (mp3Count > 0) {
        return 1;
    }
    return wavCount > 0 ? 2 : 0;
}

// Format, quality and size sent for the chosen tab (0 video, 1 MP3, 2 WAV) and entry.
function singleChoice(tab, options, index) {
    var list = options[tab] || [];
    var entry = list[index] !== undefined ? list[index] : list[0];
    if (entry === undefined) {
        return { format: "mp4", quality: "", size: 0 };
    }
    if (tab === 0) {
        return { format: entry.videoFormatName || "mp4", quality: entry.formatName,
                 size: entry.realSize };
    }
    return { format: tab === 1 ? "mp3" : "wav", quality: entry.formatNameReal,
             size: entry.realSize };
}

// The program's languages by code, in their own names.
var nativeLanguageNames = Languages.nativeNamesByCode();

// Subtitle languages: { name, url, lang } with the native name of the code. A code with a
// region or script ("pt-BR") falls back to its language; a language outside the program's
// table is named by the system's locale data; only a code nobody knows shows "English".
function subtitleLanguages(subtitles, nativeNames) {
    var out = [];
    if (!Array.isArray(subtitles)) {
        return out;
    }
    for (var i = 0; i < subtitles.length; ++i) {
        var s = subtitles[i];
        if (s === null || typeof s !== "object") {
            continue;
        }
        var lang = s.lang === undefined || s.lang === null ? "" : String(s.lang);
        out.push({ name: subtitleName(lang, nativeNames),
                   url: s.url === undefined || s.url === null ? "" : String(s.url),
                   lang: lang });
    }
    return out;
}

function subtitleName(code, nativeNames) {
    if (nativeNames.hasOwnProperty(code)) {
        return nativeNames[code];
    }
    var base = code.split(/[-_]/)[0];
    if (nativeNames.hasOwnProperty(base)) {
        return nativeNames[base];
    }
    if (/^[A-Za-z]{2,3}([-_][A-Za-z0-9]+)*$/.test(code)) {
        var locale = Qt.locale(code.replace("-", "_"));
        var lower = base.toLowerCase();
        if (locale.name !== "C" && locale.name.toLowerCase().indexOf(lower) === 0 &&
                locale.nativeLanguageName !== "") {
            var n = locale.nativeLanguageName;
            return n.charAt(0).toUpperCase() + n.substring(1);
        }
    }
    return nativeNames.hasOwnProperty("en") ? nativeNames["en"] : "English";
}

// The folder a download goes to: the translated word for the download folder or the desktop
// stands for that folder, any other text is a folder path; it always ends with "/".
function saveFolder(text, words) {
    var folder = String(text);
    if (folder === words.download) {
        folder = words.downloadPath;
    } else if (folder === words.desktop) {
        folder = words.desktopPath;
    }
    folder = String(folder);
    return folder.charAt(folder.length - 1) === "/" ? folder : folder + "/";
}

// ---- multi-video dialog -------------------------------------------------------------------

var multiSizeKeys = ["720p", "480p", "360p", "600p", "900p"];

// The size an item of the multi-video dialog shows: the first of multiSizeKeys in the MP4
// sizes; -1 when none is there.
function multiSize(record) {
    var sizes = sizesOf(record && record.formats ? record.formats.video : null, "mp4_sizes");
    if (sizes === null) {
        return -1;
    }
    for (var i = 0; i < multiSizeKeys.length; ++i) {
        if (sizes.hasOwnProperty(multiSizeKeys[i])) {
            return bytesOf(sizes[multiSizeKeys[i]]);
        }
    }
    return -1;
}

var multiFormats = [
    {
        name: QT_TRANSLATE_NOOP("DownloadRules", "Video"), format: "mp4", listHeight: 200,
        qualities: [
            { name: QT_TRANSLATE_NOOP("DownloadRules", "Auto"), value: "" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "4K 2160P"), value: "2160P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "QHD 1440P"), value: "1440P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "FHD 1080P"), value: "1080P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "HD 720P"), value: "720P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "SD 480P"), value: "480P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "360P"), value: "360P" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "240P"), value: "240P" }
        ]
    },
    {
        name: QT_TRANSLATE_NOOP("DownloadRules", "Audio.MP3"), format: "mp3", listHeight: 119,
        qualities: [
            { name: QT_TRANSLATE_NOOP("DownloadRules", "HQ 320 Kbps"), value: "320K" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "MQ 256 Kbps"), value: "256K" },
            { name: QT_TRANSLATE_NOOP("DownloadRules", "LQ 128 Kbps"), value: "128K" }
        ]
    },
    {
        name: QT_TRANSLATE_NOOP("DownloadRules", "Audio.WAV"), format: "wav", listHeight: 55,
        qualities: [{ name: QT_TRANSLATE_NOOP("DownloadRules", "Lossless Quality"),
                      value: "320K" }]
    }
];

// 0 none selected, 1 some, 2 all (the header check box: clear, half, checked).
function selectionState(selected, total) {
    if (selected <= 0 || total <= 0) {
        return 0;
    }
    return selected >= total ? 2 : 1;
}

// "12.34MB": the selected items' bytes in mebibytes with two decimals.
function totalText(bytes) {
    return (bytes / 1048576).toFixed(2) + "MB";
}

// The entries sent for the selected items; empty when none is selected.
// items: [{ id, title, url, realSize, image, time, selected }]
function multiEntries(items, formatIndex, qualityIndex, folder, subtitle) {
    var format = multiFormats[formatIndex] || multiFormats[0];
    var quality = format.qualities[qualityIndex] || format.qualities[0];
    var out = [];
    for (var i = 0; i < items.length; ++i) {
        var it = items[i];
        if (!it.selected) {
            continue;
        }
        out.push({
            id: it.id, name: it.title, url: it.url, format: format.format,
            quality: quality.value, path: folder, downloadThumbnail: false,
            downloadSubtitle: subtitle === true, subtitleLang: "", subtitleUrl: "",
            totalSize: it.realSize > 0 ? it.realSize : 0, thumbnail: it.image,
            videoTime: it.time
        });
    }
    return out;
}
