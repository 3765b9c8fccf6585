/*
 * Turns the words of a scenario line into closures that are run later against a playthrough.
 * Parsing consumes the words from left to right and raises Nonsense for what makes no sense, so
 * such mistakes surface before anything is played. A Value gives nothing for what does not exist,
 * and that nothing passes through sums and makes a comparison fail. A Condition returns its result
 * together with what was seen instead.
 */
#include "scenarios/driver/Conditions.h"

#include <algorithm>
#include <compare>
#include <map>

#include "core/helpers/TextUtil.h"
#include "core/numbers/BigInteger.h"
#include "engine/system/Preferences.h"
#include "scenarios/driver/Playthrough.h"
#include "scenarios/driver/Target.h"
#include "tables/service/TDRemoteConfigTable.h"

namespace Zeb::Scenario {
namespace {

using Text = std::optional<std::string>;

// Accepts a leading minus but no plus, and a minus alone is no number. The length is not limited,
// which is why callers use BigInteger.
bool IsWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::partial_ordering Compare(const std::string& left, const std::string& right) {
    // Whole numbers are compared exactly, since a double would blur long ones. 10 is above 9 here,
    // and 1.50 equals 1.5 in the next step.
    if (IsWholeNumber(left) && IsWholeNumber(right)) return BigInteger(left) <=> BigInteger(right);
    const auto a = TextUtil::TryParse<double>(left);
    const auto b = TextUtil::TryParse<double>(right);
    if (a && b) return *a <=> *b;
    // A preference that was never set reads as 0 and as the empty text alike.
    if (a && right.empty()) return *a <=> 0.0;
    if (b && left.empty()) return 0.0 <=> *b;
    // Other texts are equal or unordered, so for two different words != holds while <, <=, > and
    // >= all fail.
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// Finds the kind of a value by asking twice with different fallbacks: a stored int 5 answers 5
// both times, while a key without an int answers 0 and then 1. A key that was never set falls
// through to the text.
Text PreferenceText(const std::string& key) {
    // A key holds one kind of value, and gives the fallback for the others.
    if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return std::to_string(Preferences::GetInt(key));
    if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1))
        return fmt::to_string(Preferences::GetFloat(key));
    return Preferences::GetString(key);
}

Text Follow(const Json& top, const std::vector<PathStep>& steps) {
    const Json* value = &top;
    for (const PathStep& step : steps) {
        if (step.kind == '[') {
            // The test for an array comes first, so that the index is compared only with a real
            // size.
            value = value->isArray() && step.index < value->AsArray().size() ? &value->AsArray()[step.index] : nullptr;
        } else {
            value = value->Find(step.name);
        }
        if (!value) return std::nullopt;
    }
    // A text is given without its JSON quotes, so that it can equal a plain word; anything else is
    // given as JSON.
    return value->isString() ? value->AsString() : value->ToString();
}

Condition ParseComparison(Words& words) {
    using Test = bool (*)(std::partial_ordering);
    static const std::map<std::string, Test> TESTS{
        {"==", [](auto order) { return std::is_eq(order); }}, {"!=", [](auto order) { return std::is_neq(order); }},
        {"<", [](auto order) { return std::is_lt(order); }},  {"<=", [](auto order) { return std::is_lteq(order); }},
        {">", [](auto order) { return std::is_gt(order); }},  {">=", [](auto order) { return std::is_gteq(order); }}};
    const Value left = ParseValue(words);
    const std::string op = words.Take().text;
    if (!TESTS.contains(op)) throw Nonsense(op + " does not compare");
    // The right side is parsed here, while the closure is made, and so after the operator has been
    // taken.
    return [left, test = TESTS.at(op), right = ParseValue(words)](const Playthrough& playthrough) {
        const Text a = left(playthrough);
        const Text b = right(playthrough);
        const auto show = [](const Text& value) { return value ? '"' + *value + '"' : "nothing"; };
        // Both sides must exist, so even != fails when one of them is missing.
        return Verdict{a && b && test(Compare(*a, *b)), show(a) + " and " + show(b)};
    };
}

Value ParseTerm(Words& words);

}  // namespace

// Sums group from the left, each round wrapping the value so far: 7 - 2 + 1 is (7 - 2) + 1 = 6.
Value ParseValue(Words& words) {
    Value value = ParseTerm(words);
    while (true) {
        const bool adds = words.Accept("+");
        if (!adds && !words.Accept("-")) return value;
        value = [adds, left = std::move(value), right = ParseTerm(words)](const Playthrough& playthrough) -> Text {
            const Text a = left(playthrough);
            const Text b = right(playthrough);
            // Arithmetic is for whole numbers; 1.5 + 1 gives nothing, and the comparison around it
            // fails.
            if (!a || !b || !IsWholeNumber(*a) || !IsWholeNumber(*b)) return std::nullopt;
            return (adds ? BigInteger(*a) + BigInteger(*b) : BigInteger(*a) - BigInteger(*b)).ToString();
        };
    }
}

namespace {

Value ParseTerm(Words& words) {
    if (words.Accept("text")) return [target = Target(words.Take().text)](const Playthrough&) { return target.Text(); };
    if (words.Accept("pref")) return [key = words.Take().text](const Playthrough&) { return PreferenceText(key); };
    if (words.Accept("kept"))
        return [name = words.Take().text](const Playthrough& playthrough) { return playthrough.Kept(name); };
    if (words.Accept("remote")) {
        return [key = words.Take().text](const Playthrough&) { return TDRemoteConfigTable::QueryString(key, ""); };
    }
    const Word word = words.Take();
    if (!word.quoted && word.text.starts_with("player.")) {
        return [steps = ParsePath(word.text).second](const Playthrough& playthrough) {
            return Follow(playthrough.Player(), steps);
        };
    }
    const bool isNumber = IsWholeNumber(word.text) || TextUtil::TryParse<double>(word.text);
    // An unquoted word must be a number, true or false, so a misspelt keyword is reported instead
    // of being compared as text.
    if (!word.quoted && !isNumber && word.text != "true" && word.text != "false") {
        throw Nonsense(word.text + " is not a value");
    }
    return [text = word.text](const Playthrough&) { return text; };
}

}  // namespace

Condition ParseCondition(Words& words) {
    // When the word is closed, open stays false and the same closure serves both: a panel that
    // exists gives true == false, which does not hold.
    if (const bool open = words.Accept("open"); open || words.Accept("closed")) {
        return [open, target = Target(words.Take().text)](const Playthrough&) {
            return Verdict{(target.panel() != nullptr) == open, open ? "it closed" : "it open"};
        };
    }
    if (const bool visible = words.Accept("visible"); visible || words.Accept("hidden")) {
        return [visible, target = Target(words.Take().text)](const Playthrough&) {
            // A missing widget gets its own message, so that a wrong name is not taken for a
            // hidden one.
            const char* seen = !target.Find() ? "no such widget" : visible ? "it hidden" : "it visible";
            return Verdict{target.IsVisible() == visible, seen};
        };
    }
    using Search = bool (Playthrough::*)(const std::string&) const;
    constexpr std::pair<const char*, Search> SO_FAR[] = {
        {"logged", &Playthrough::HasLogged}, {"sent", &Playthrough::HasSent}, {"played", &Playthrough::HasPlayed}};
    for (const auto& [keyword, search] : SO_FAR) {
        if (!words.Accept(keyword)) continue;
        std::string name = words.Take().text;
        // Only sent takes a second word, and only a quoted one, so an unquoted word that follows
        // is left for the caller.
        if (search == &Playthrough::HasSent && !words.isEmpty() && words.Peek().quoted) {
            name = Playthrough::SentWith(name, words.Take().text);
        }
        return [search = search, name](const Playthrough& playthrough) {
            return Verdict{(playthrough.*search)(name), "none in this run"};
        };
    }
    // Negates the whole condition that follows. With a missing side, not a == b therefore holds,
    // whereas a != b fails.
    if (words.Accept("not")) {
        return [inner = ParseCondition(words)](const Playthrough& playthrough) {
            return Verdict{!inner(playthrough).holds, "that it holds"};
        };
    }
    // Comes last because a comparison may begin with any value, and the keywords must be tried
    // before it.
    return ParseComparison(words);
}

}  // namespace Zeb::Scenario
