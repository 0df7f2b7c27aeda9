// Two small themes of the tests' own, written into a temporary folder: "Plain" (with a
// malformed line, a comment at the end of a line and a section that appears twice) and
// "Night", which changes some of Plain's values.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline bool writeTestFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Writes both themes under `root` (<root>/Plain, <root>/Night); false when a file fails.
inline bool writeTestThemes(const QString& root) {
    const QByteArray main =
        "; the test theme\n"
        "[CONFIG]\n"
        "about = Plain test theme\n"
        "version = 1.0\n"
        "author = tests\n"
        "\n"
        "[CONTROLS]\n"
        "WRectangle = WRectangle.ini\n"
        "WTextView = WTextView.ini\n";
    const QByteArray rectangles =
        "[GENERAL]\n"
        "radius = 2\n"
        "opacity = 0.5\n"
        "\n"
        "[card]\n"
        "color = #112233\n"
        "border.width = 1\n"
        "border.color = #80FF0000 ; half-transparent red\n"
        "\n"
        "[card:hover]\n"
        "color = #223344\n"
        "\n"
        "[card:press]\n"
        "color = #334455\n"
        "radius = 6\n"
        "\n"
        "[card:disable]\n"
        "opacity = 0.25\n"
        "this line has no equals sign\n"
        "\n"
        "[plain]\n"
        "color = #ABCDEF\n"
        "\n"
        "[broken]\n"
        "color = not-a-colour\n"
        "radius = 3\n"
        "\n"
        "[card]\n"
        "height = 40\n";
    const QByteArray texts =
        "[GENERAL]\n"
        "color = #272727\n"
        "\n"
        "[title]\n"
        "text = \"Hello, theme\"\n"
        "visible = false\n";
    const QByteArray nightRectangles =
        "[GENERAL]\n"
        "radius = 8\n"
        "\n"
        "[card]\n"
        "color = #000000\n";
    QByteArray nightMain = main;
    nightMain.replace("Plain test theme", "Night test theme");
    return writeTestFile(root + QStringLiteral("/Plain/main.ini"), main) &&
           writeTestFile(root + QStringLiteral("/Plain/WRectangle.ini"), rectangles) &&
           writeTestFile(root + QStringLiteral("/Plain/WTextView.ini"), texts) &&
           writeTestFile(root + QStringLiteral("/Night/main.ini"), nightMain) &&
           writeTestFile(root + QStringLiteral("/Night/WRectangle.ini"), nightRectangles) &&
           writeTestFile(root + QStringLiteral("/Night/WTextView.ini"), texts);
}
