/*
 * Turns command-line arguments into values stored directly in variables the caller owns.
 * Registering a flag keeps a pointer to its variable and records the current value as the default
 * that usage shows, so defaults must be set before registering and the variables must outlive
 * parsing. parse goes through the arguments from left to right, finds each flag by name and lets
 * set convert and store the text. Failures come back as message text, and flags handled before the
 * failure keep their new values.
 */
#include "flags.h"

#include <cstdint>

#include "textFormat.h"

// Reads an optional sign, an optional base prefix and digits: "0x1F" gives 31, "0b101" gives 5,
// "010" is octal and gives 8, and "08" fails. Underscores may separate digits only in numbers that
// start with 0, so "0x1_F" is 31 but "1_000" fails. Empty text or a lone sign gives nothing.
std::optional<int64_t> parseGoInt(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    bool underscoresAllowed = false;
    if (s.size() >= 2 && s[0] == '0') {
        // Setting bit 0x20 lowers an ASCII capital, so "0X" works like "0x"; digits already have
        // that bit.
        char p = static_cast<char>(s[1] | 0x20);
        if (p == 'x' || p == 'o' || p == 'b') {
            base = p == 'x' ? 16 : (p == 'o' ? 8 : 2);
            s.remove_prefix(2);
        } else {
            base = 8;
            s.remove_prefix(1);
        }
        underscoresAllowed = true;
    }
    if (s.empty()) {
        return base == 8 ? std::optional<int64_t>(0) : std::nullopt;
    }
    // 2^63 is the magnitude of INT64_MIN, one more than a positive result may have.
    constexpr uint64_t limit = static_cast<uint64_t>(INT64_MAX) + 1;
    uint64_t value = 0;
    bool lastUnderscore = underscoresAllowed;
    bool anyDigit = false;
    for (char c : s) {
        if (c == '_') {
            if (!underscoresAllowed || lastUnderscore) {
                return std::nullopt;
            }
            lastUnderscore = true;
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
            digit = (c | 0x20) - 'a' + 10;
        }
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        // Tests before multiplying, so value never passes the limit. After 922337203685477580 in
        // base 10, a digit 8 just fits, while 9 lowers the quotient to 922337203685477579 and is
        // refused.
        if (value > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
            return std::nullopt;
        }
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        lastUnderscore = false;
        anyDigit = true;
    }
    if (!anyDigit || (underscoresAllowed && lastUnderscore && s.back() == '_')) {
        return std::nullopt;
    }
    if (!negative && value > static_cast<uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    // Negating in unsigned arithmetic also works for 2^63, which becomes INT64_MIN; negating it as
    // a signed number would overflow.
    return negative ? static_cast<int64_t>(0 - static_cast<uint64_t>(value))
                    : static_cast<int64_t>(value);
}

// Only these exact spellings count: "tRUE" and "yes" give nothing.
std::optional<bool> parseGoBool(std::string_view s) {
    if (s == "1" || s == "t" || s == "T" || s == "TRUE" || s == "true" || s == "True") {
        return true;
    }
    if (s == "0" || s == "f" || s == "F" || s == "FALSE" || s == "false" || s == "False") {
        return false;
    }
    return std::nullopt;
}

// Which target pointer is set marks the flag's type; set and usage choose their branch by it.
void FlagSet::addBool(std::string name, bool* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = *target ? "true" : "false";
    flag.boolTarget = target;
    flags_.push_back(std::move(flag));
}

void FlagSet::addInt(std::string name, int64_t* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = std::to_string(*target);
    flag.intTarget = target;
    flags_.push_back(std::move(flag));
}

void FlagSet::addString(std::string name, std::string* target, std::string usage) {
    Flag flag;
    flag.name = std::move(name);
    flag.usage = std::move(usage);
    flag.defaultText = *target;
    flag.stringTarget = target;
    flags_.push_back(std::move(flag));
}

// Must come after the flag's addInt, since an unknown name is silently ignored. The check returns
// the text of a problem, or nothing to accept the value.
void FlagSet::setIntCheck(const std::string& name,
                          std::function<std::optional<std::string>(int64_t)> check) {
    if (Flag* flag = find(name)) {
        flag->intCheck = std::move(check);
    }
}

// With a name registered twice, the first one wins. The pointer leads into flags_, and the callers
// here finish with it before another flag is added.
FlagSet::Flag* FlagSet::find(std::string_view name) {
    for (Flag& flag : flags_) {
        if (flag.name == name) {
            return &flag;
        }
    }
    return nullptr;
}

// The variable is written only once the text has been converted and has passed its check, so a
// refused value leaves it unchanged.
std::optional<std::string> FlagSet::set(Flag& flag, const std::string& value) {
    if (flag.boolTarget) {
        auto parsed = parseGoBool(value);
        if (!parsed) {
            return formatText("invalid boolean value %q for -%s: parse error", value, flag.name);
        }
        *flag.boolTarget = *parsed;
    } else if (flag.intTarget) {
        auto parsed = parseGoInt(value);
        if (!parsed) {
            return formatText("invalid value %q for flag -%s: parse error", value, flag.name);
        }
        if (flag.intCheck) {
            if (auto problem = flag.intCheck(*parsed)) {
                return formatText("invalid value %q for flag -%s: %s", value, flag.name, *problem);
            }
        }
        *flag.intTarget = *parsed;
    } else {
        *flag.stringTarget = value;
    }
    return std::nullopt;
}

std::optional<std::string> FlagSet::parse(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The first argument that is no flag, including a lone "-" or an empty one, ends the
        // flags; it and all after it go to rest_, even those that begin with a dash.
        if (arg.size() < 2 || arg[0] != '-') {
            rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            return std::nullopt;
        }
        size_t dashes = arg[1] == '-' ? 2 : 1;
        if (dashes == 2 && arg.size() == 2) {  // "--" ends the flags
            rest_.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            return std::nullopt;
        }
        std::string name = arg.substr(dashes);
        if (name.empty() || name[0] == '-' || name[0] == '=') {
            return "bad flag syntax: " + arg;
        }
        // Kept optional so that "-name=" (an empty value) differs from "-name" (no value yet).
        // Only the first "=" splits: "-o=a=b" gives "a=b".
        std::optional<std::string> value;
        if (auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        Flag* flag = find(name);
        if (!flag) {
            // Reached only for unregistered names, so a program may define its own "h" or "help".
            // help_ lets the caller tell this result from a real error.
            if (name == "help" || name == "h") {
                help_ = true;
                return "flag: help requested";
            }
            return "flag provided but not defined: -" + name;
        }
        // A bool flag never takes the next argument: "-v false" sets true and leaves "false" as
        // the first positional argument. Turning it off needs "-v=false".
        if (flag->boolTarget && !value) {
            *flag->boolTarget = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                return "flag needs an argument: -" + name;
            }
            // The next argument is taken whatever it looks like, so "-n -5" gives -5.
            value = args[++i];
        }
        if (auto problem = set(*flag, *value)) {
            return problem;
        }
    }
    // Drops what an earlier parse may have left when every argument was a flag.
    rest_.clear();
    return std::nullopt;
}

std::string FlagSet::usage(std::string_view program) const {
    std::string out = formatText("Usage of %s:\n", program);
    for (const Flag& flag : flags_) {
        out += "  -" + flag.name;
        if (flag.intTarget) {
            out += " int";
        } else if (flag.stringTarget) {
            out += " string";
        }
        out += "\n    \t" + flag.usage;
        // Strings are handled apart so that a string default of "0" or "false" is still shown; for
        // the other types these mean unset and are left out.
        if (flag.stringTarget) {
            if (!flag.defaultText.empty()) {
                out += formatText(" (default %q)", flag.defaultText);
            }
        } else if (flag.defaultText != "false" && flag.defaultText != "0") {
            out += " (default " + flag.defaultText + ")";
        }
        out += "\n";
    }
    return out;
}
