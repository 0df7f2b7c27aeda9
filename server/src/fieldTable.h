// The field table of a record: every field listed once, with its member, its name (the JSON
// member and the column are named alike), and its column type. The JSON form read and written
// (as a document and as text), the column lists of the statements, their bound values, the
// reading of a row and the table's definition all come from that one list.
//
// A table is a constexpr std::tuple of Field and Computed entries, in the order of the JSON
// form; the stored fields in it are also in the order of the table's columns.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "db.h"
#include "jsonValue.h"
#include "taskStatus.h"

namespace fields {

// Column types, with the default of each.
inline constexpr std::string_view kText = "text default ''";
inline constexpr std::string_view kInteger = "integer default 0";
inline constexpr std::string_view kBool = "bool default false";
inline constexpr std::string_view kTextKey = "text primary key";
inline constexpr std::string_view kIntegerKey = "integer primary key";

// Roles of a field beside a plain stored JSON member.
inline constexpr unsigned kKey = 1;          // the primary key: named by the update's where
inline constexpr unsigned kAssigned = 2;     // given by the database on insert, not inserted
inline constexpr unsigned kWrittenOnce = 4;  // written by the insert, never by an update
inline constexpr unsigned kStoredOnly = 8;   // a column that is not in the JSON form

// A member of the record. Without a column type it is not stored.
template <class R, class T>
struct Field {
    T R::*member;
    std::string_view name;
    std::string_view type = {};
    unsigned roles = 0;

    [[nodiscard]] constexpr bool inJSON() const { return (roles & kStoredOnly) == 0; }
    [[nodiscard]] constexpr bool stored() const { return !type.empty(); }
};
template <class R, class T>
Field(T R::*, std::string_view, std::string_view = {}, unsigned = 0) -> Field<R, T>;

// A member of the JSON form only, computed from the record and the view it is written for.
template <class Get>
struct Computed {
    std::string_view name;
    Get get;
    static constexpr std::string_view type = {};
    static constexpr unsigned roles = 0;

    [[nodiscard]] constexpr bool inJSON() const { return true; }
    [[nodiscard]] constexpr bool stored() const { return false; }
};
template <class Get>
Computed(std::string_view, Get) -> Computed<Get>;

// The columns a statement names.
enum class Columns {
    all,       // every column, in table order (the select)
    inserted,  // all but a key the database assigns
    updated,   // all but the key and the columns written once
    key,
};

namespace detail {

template <class F>
inline constexpr bool kIsMember = false;
template <class R, class T>
inline constexpr bool kIsMember<Field<R, T>> = true;

template <class F>
constexpr bool picked(const F& field, Columns which) {
    if (!field.stored()) {
        return false;
    }
    switch (which) {
        case Columns::all:
            return true;
        case Columns::inserted:
            return (field.roles & kAssigned) == 0;
        case Columns::updated:
            return (field.roles & (kKey | kWrittenOnce)) == 0;
        case Columns::key:
            return (field.roles & kKey) != 0;
    }
    return false;
}

template <class Table, class Visit>
constexpr void forEach(const Table& table, Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, table);
}

template <class Status>
concept TaskStatus = std::is_enum_v<Status>;

inline void appendValue(std::string& out, const std::string& value) {
    appendJSONText(out, value);
}
inline void appendValue(std::string& out, int64_t value) {
    out += std::to_string(value);
}
inline void appendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}
inline void appendValue(std::string& out, TaskStatus auto value) {
    appendJSONText(out, statusText(value));
}

// A value as a JSON document or a bound parameter holds it: a status as its text.
template <class Out, class T>
Out outValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::string(statusText(value));
    } else {
        return value;
    }
}

inline void readMember(const ::json& object, std::string_view name, std::string& value) {
    value = memberText(object, name);
}
inline void readMember(const ::json& object, std::string_view name, int64_t& value) {
    value = memberInt(object, name);
}
inline void readMember(const ::json& object, std::string_view name, bool& value) {
    value = memberBool(object, name);
}
inline void readMember(const ::json& object, std::string_view name, TaskStatus auto& value) {
    parseStatus(memberText(object, name), value);
}

inline void readColumn(const Statement& row, int column, std::string& value) {
    value = row.columnText(column);
}
inline void readColumn(const Statement& row, int column, int64_t& value) {
    value = row.columnInt(column);
}
inline void readColumn(const Statement& row, int column, bool& value) {
    value = row.columnInt(column) != 0;
}
inline void readColumn(const Statement& row, int column, TaskStatus auto& value) {
    parseStatus(row.columnText(column), value);
}

template <class F, class R, class... View>
decltype(auto) valueOf(const F& field, const R& record, const View&... view) {
    if constexpr (kIsMember<F>) {
        return (record.*(field.member));
    } else {
        return field.get(record, view...);
    }
}

// Where the JSON text writer finds, for each member it writes, the table entry and the text
// before the value ("{\"id\":" for the first, ",\"name\":" for the others), all worked out
// when the program is compiled.
template <const auto& Table, bool Sorted>
struct TextLayout {
    static constexpr size_t kFields = std::tuple_size_v<std::remove_cvref_t<decltype(Table)>>;

    static constexpr std::array<std::string_view, kFields> names() {
        std::array<std::string_view, kFields> out{};
        size_t i = 0;
        forEach(Table, [&](const auto& field) { out[i++] = field.inJSON() ? field.name : ""; });
        return out;
    }
    static constexpr size_t kMembers = [] {
        size_t n = 0;
        for (std::string_view name : names()) {
            n += name.empty() ? 0 : 1;
        }
        return n;
    }();
    // Table indices in the order of writing: table order, or key order as a generic JSON
    // value writes its members.
    static constexpr std::array<size_t, kMembers> kOrder = [] {
        std::array<size_t, kMembers> order{};
        size_t n = 0;
        auto all = names();
        for (size_t i = 0; i < kFields; ++i) {
            if (!all[i].empty()) {
                order[n++] = i;
            }
        }
        if (Sorted) {
            std::sort(order.begin(), order.end(),
                      [&](size_t a, size_t b) { return all[a] < all[b]; });
        }
        return order;
    }();
    static constexpr size_t kTextSize = [] {
        size_t n = 0;
        for (std::string_view name : names()) {
            n += name.empty() ? 0 : name.size() + 4;
        }
        return n;
    }();
    // The texts before the values, one after the other; kOffsets[i] is where the i-th begins.
    static constexpr std::array<size_t, kMembers + 1> kOffsets = [] {
        std::array<size_t, kMembers + 1> offsets{};
        auto all = names();
        for (size_t i = 0; i < kMembers; ++i) {
            offsets[i + 1] = offsets[i] + all[kOrder[i]].size() + 4;
        }
        return offsets;
    }();
    static constexpr std::array<char, kTextSize> kText = [] {
        std::array<char, kTextSize> text{};
        auto all = names();
        size_t at = 0;
        for (size_t i = 0; i < kMembers; ++i) {
            text[at++] = i == 0 ? '{' : ',';
            text[at++] = '"';
            for (char c : all[kOrder[i]]) {
                text[at++] = c;
            }
            text[at++] = '"';
            text[at++] = ':';
        }
        return text;
    }();
};

// The table indices of the columns a statement binds, worked out when the program is
// compiled; with `thenKey` the key columns follow.
template <const auto& Table, Columns Which, bool ThenKey>
struct ColumnLayout {
    static constexpr size_t kCount = [] {
        size_t n = 0;
        forEach(Table, [&](const auto& field) {
            n += picked(field, Which) || (ThenKey && picked(field, Columns::key)) ? 1 : 0;
        });
        return n;
    }();
    static constexpr std::array<size_t, kCount> kIndices = [] {
        std::array<size_t, kCount> indices{};
        size_t n = 0;
        size_t i = 0;
        forEach(Table, [&](const auto& field) {
            if (picked(field, Which)) {
                indices[n++] = i;
            }
            ++i;
        });
        i = 0;
        forEach(Table, [&](const auto& field) {
            if (ThenKey && picked(field, Columns::key)) {
                indices[n++] = i;
            }
            ++i;
        });
        return indices;
    }();
};

template <class Layout, class Table, class R>
std::vector<SqlValue> values(const Table& table, const R& record) {
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::vector<SqlValue>{
            outValue<SqlValue>(record.*(std::get<Layout::kIndices[I]>(table).member))...};
    }
    (std::make_index_sequence<Layout::kCount>{});
}

}  // namespace detail

// The JSON form as a document, members in table order.
template <class Table, class R, class... View>
[[nodiscard]] ojson toJSON(const Table& table, const R& record, const View&... view) {
    ojson object = ojson::object();
    detail::forEach(table, [&](const auto& field) {
        if (field.inJSON()) {
            object[std::string(field.name)] =
                detail::outValue<ojson>(detail::valueOf(field, record, view...));
        }
    });
    return object;
}

// The JSON form appended as text, byte for byte what dumping the document gives: members in
// table order, or with `Sorted` in key order as a generic JSON value (json) holds them.
template <const auto& Table, bool Sorted = false, class R, class... View>
void appendJSON(std::string& out, const R& record, const View&... view) {
    using Layout = detail::TextLayout<Table, Sorted>;
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((out.append(Layout::kText.data() + Layout::kOffsets[I],
                     Layout::kOffsets[I + 1] - Layout::kOffsets[I]),
          detail::appendValue(
              out, detail::valueOf(std::get<Layout::kOrder[I]>(Table), record, view...))),
         ...);
    }
    (std::make_index_sequence<Layout::kMembers>{});
    out += '}';
}

// Reads every member field of the JSON form from `object`; a missing member gives the empty
// value of its type, and a number or a boolean given as text counts as that value.
template <class Table, class R>
void fromJSON(const Table& table, const ::json& object, R& record) {
    detail::forEach(table, [&](const auto& field) {
        if constexpr (detail::kIsMember<std::remove_cvref_t<decltype(field)>>) {
            if (field.inJSON()) {
                detail::readMember(object, field.name, record.*(field.member));
            }
        }
    });
}

// "a, b, c", or with `suffix` " = ?" "a = ?, b = ?, c = ?".
template <class Table>
[[nodiscard]] std::string columnList(const Table& table, Columns which,
                                     std::string_view suffix = {}) {
    std::string out;
    detail::forEach(table, [&](const auto& field) {
        if (detail::picked(field, which)) {
            if (!out.empty()) {
                out += ", ";
            }
            out += field.name;
            out += suffix;
        }
    });
    return out;
}

// "?, ?, ?", one per column.
template <class Table>
[[nodiscard]] std::string placeholders(const Table& table, Columns which) {
    std::string out;
    detail::forEach(table, [&](const auto& field) {
        if (detail::picked(field, which)) {
            out += out.empty() ? "?" : ", ?";
        }
    });
    return out;
}

// The values an insert binds, in the order of columnList(Columns::inserted).
template <const auto& Table, class R>
[[nodiscard]] std::vector<SqlValue> insertValues(const R& record) {
    return detail::values<detail::ColumnLayout<Table, Columns::inserted, false>>(Table, record);
}

// The values an update binds: the updated columns, then the key.
template <const auto& Table, class R>
[[nodiscard]] std::vector<SqlValue> updateValues(const R& record) {
    return detail::values<detail::ColumnLayout<Table, Columns::updated, true>>(Table, record);
}

// Fills the stored fields from a row that selected every column (Columns::all), from `first`.
template <class Table, class R>
void readRow(const Table& table, const Statement& row, R& record, int first = 0) {
    int column = first;
    detail::forEach(table, [&](const auto& field) {
        if constexpr (detail::kIsMember<std::remove_cvref_t<decltype(field)>>) {
            if (field.stored()) {
                detail::readColumn(row, column++, record.*(field.member));
            }
        }
    });
}

// "create table NAME (a type, b type)".
template <class Table>
[[nodiscard]] std::string tableDefinition(const Table& table, std::string_view name) {
    std::string out = "create table ";
    out += name;
    out += " (";
    bool first = true;
    detail::forEach(table, [&](const auto& field) {
        if (field.stored()) {
            out += first ? "" : ", ";
            out += field.name;
            out += ' ';
            out += field.type;
            first = false;
        }
    });
    out += ')';
    return out;
}

}  // namespace fields
