#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zeb::Scenario {

/// A line that did not hold; the message says what was expected and what was seen.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line that makes no sense.
struct Nonsense : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

/// Hands out the words of one line. Whatever does not fit raises Nonsense.
class Words {
public:
    /// A "#" outside quotes begins a comment; inside them, a backslash escapes.
    explicit Words(std::string_view line);

    bool isEmpty() const { return m_Next == m_Words.size(); }
    const Word& Peek() const;
    Word Take();
    /// Takes the next word only if it is this one, unquoted.
    bool Accept(std::string_view keyword);
    double TakeNumber();
    double TakeSeconds();
    void ExpectEnd() const;

private:
    std::vector<Word> m_Words;
    std::size_t m_Next = 0;
};

}  // namespace Zeb::Scenario
