/*
 * Cuts a whole line into words in the constructor, so an unclosed quote raises Nonsense before any
 * word is handed out. After that only a cursor moves forward over the stored words. Each reading
 * method goes through Peek, directly or by way of Take, so running out of words is reported in one
 * place.
 */
#include "scenarios/driver/Words.h"

#include <cmath>

#include "core/helpers/TextUtil.h"

namespace Zeb::Scenario {
namespace {

constexpr std::string_view BLANKS = " \t\r";

/// What a character after a backslash stands for.
char Unescaped(char escaped) {
    switch (escaped) {
        case 'n': return '\n';
        case 't': return '\t';
        default: return escaped;
    }
}

// Needs `rest` to begin at the opening quote, which is why the scan starts at 1. It leaves `rest`
// right after the closing quote, so "a"b yields two words.
Word TakeQuoted(std::string_view& rest) {
    Word word{.quoted = true};
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return word;
        }
        // Steps past the backslash, so an escaped quote does not end the word. A backslash at the
        // very end of the line leaves nothing to escape and counts as an unclosed quote.
        const bool escaped = rest[at] == '\\' && ++at < rest.size();
        if (at >= rest.size()) break;
        word.text += escaped ? Unescaped(rest[at]) : rest[at];
    }
    throw Nonsense("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        // With nothing but blanks left the search gives npos, which the minimum turns into the
        // full length, leaving the line empty.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        // Looked at only where a word would begin: a#b is one word, while a #b ends after a.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            m_Words.push_back(TakeQuoted(line));
        } else {
            m_Words.push_back({std::string(line.substr(0, line.find_first_of(BLANKS)))});
            line.remove_prefix(m_Words.back().text.size());
        }
    }
}

const Word& Words::Peek() const {
    if (isEmpty()) throw Nonsense("the line ends too early");
    return m_Words[m_Next];
}

Word Words::Take() {
    Word word = Peek();
    ++m_Next;
    return word;
}

bool Words::Accept(std::string_view keyword) {
    // A quoted word never counts as a keyword, so a text may read like one. The emptiness test
    // comes first because Peek throws at the end of the line.
    const bool found = !isEmpty() && !Peek().quoted && Peek().text == keyword;
    if (found) Take();
    return found;
}

double Words::TakeNumber() {
    const Word word = Take();
    const auto number = TextUtil::TryParse<double>(word.text);
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) throw Nonsense(word.text + " is not a number");
    return *number;
}

double Words::TakeSeconds() {
    const double seconds = TakeNumber();
    if (seconds < 0) throw Nonsense("time does not run backwards");
    return seconds;
}

void Words::ExpectEnd() const {
    if (!isEmpty()) throw Nonsense("unexpected " + Peek().text);
}

}  // namespace Zeb::Scenario
