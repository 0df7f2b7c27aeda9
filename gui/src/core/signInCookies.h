// Sign-in cookies that come from outside the window's own login: a cookies.txt file exported
// from a browser, or the cookies yt-dlp reads from a browser's profile (--cookies-from-browser).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a cookies.txt file holds, as far as a sign-in needs it.
struct CookieFileCheck {
    enum class Result {
        Ok,
        NotNetscape,    // a line that is neither a comment nor seven tab-separated fields
        NoCookies,      // a valid file without any cookie
        NoSiteCookies,  // cookies, but none for the site
    };
    Result result = Result::NoCookies;
    int line = 0;         // the first line that is not in the format (Result::NotNetscape)
    int siteCookies = 0;  // the cookies of the site
};

// Checks `text` as a Netscape cookie file (the format of yt-dlp's --cookies and of the browsers'
// cookies.txt exporters) and counts the cookies of `siteKey` (a jar key, ".example.com"): a
// cookie of the domain itself or of any of its subdomains. "#HttpOnly_" lines are cookies.
CookieFileCheck checkNetscapeCookies(const QByteArray& text, const QString& siteKey);

// A browser yt-dlp can read the cookies of, by its --cookies-from-browser name.
struct BrowserProfile {
    QString id;    // "firefox", "chrome", ...
    QString name;  // "Firefox", "Google Chrome", ...
};

// The folders where the browsers keep their profiles.
struct ProfileRoots {
    bool windows = false;
    QString home;          // the user's home folder
    QString appData;       // Windows: %APPDATA% (Roaming)
    QString localAppData;  // Windows: %LOCALAPPDATA%
};

// The browsers whose profile folder exists, in a fixed order (Firefox first: the one whose
// cookies Windows does not lock).
QList<BrowserProfile> browsersFound(const ProfileRoots& roots);

// Whether yt-dlp reads the cookies of `id` through a profile database that Chromium-family
// browsers encrypt or lock (on Windows they often cannot be read while, or even after, the
// browser runs).
bool isChromiumFamily(const QString& id);

// The message of yt-dlp's error output worth showing: its last "ERROR:" line without the
// prefix, else its last non-empty line; at most 300 characters.
QString ytdlpProblem(const QByteArray& errorOutput);
