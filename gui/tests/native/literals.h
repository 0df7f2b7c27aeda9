// u"text"_s: a QString from a UTF-16 literal, for tests built without casts from char strings.
#pragma once

#include <QString>

#include <cstddef>

inline QString operator""_s(const char16_t* text, std::size_t size) {
    return QString(reinterpret_cast<const QChar*>(text), static_cast<int>(size));
}
