/*
 * Turns the text of a track into notes with times, pitches and gains. The text is split into words
 * of one step each, Manner says when each step begins, and every word becomes a chord of no, one
 * or several notes. ReadNotes joins these, running through the words as often as the track
 * repeats. The chance it draws on belongs to the caller, so the order in which notes draw from it
 * is part of the result.
 */
#include "packer/sound/Score.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Zeb::Packer {
namespace {

constexpr double A4_HZ = 440;
/// Semitones above C0.
constexpr int A4_KEY = 57;
constexpr double SOFT_HIT_GAIN = 0.45;

/// A word of a track, with the line that it stands in.
struct Word {
    std::string text;
    Recipe line;
};

// A bar line "|" is for the reader's eye only: it is dropped here, so it takes no step. Each word
// keeps its line so that a bad note can be reported where it stands.
std::vector<Word> ReadWords(const Recipe& notes) {
    std::vector<Word> words;
    for (const Recipe& line : notes.IsArray() ? notes.Items() : std::vector{notes}) {
        std::istringstream stream(line.As<std::string>());
        for (std::string text; stream >> text;) {
            if (text != "|") words.push_back({text, line});
        }
    }
    return words;
}

/// "C4", "F#5" or "Bb2".
double ReadPitch(const std::string& name, const Recipe& line) {
    constexpr std::string_view OCTAVE = "C D EF G A B";
    // The place of the letter in OCTAVE is its semitone, and a sharp or flat moves it by one:
    // "Bb2" gives 12 * 2 + 11 - 1 = 34, which is 23 semitones below A4, about 116.5 Hz. The length
    // is tested before any character is read, so an empty name, as in "C4++E4", fails cleanly.
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    const bool hasItsLength = name.size() == 2 || accidental != 0;
    if (!hasItsLength || OCTAVE.find(name[0]) == std::string_view::npos || !std::isdigit(name.back())) {
        line.Fail('"' + name + "\" is no note");
    }
    const int key = 12 * (name.back() - '0') + static_cast<int>(OCTAVE.find(name[0])) + accidental;
    return A4_HZ * std::exp2((key - A4_KEY) / 12.0);
}

/// The notes that a word strikes, not yet placed in time.
std::vector<Note> ReadChord(const Word& word) {
    if (word.text == "." || word.text == "-") return {};
    if (word.text == "x") return {{.hz = A4_HZ}};
    if (word.text == "o") return {{.hz = A4_HZ, .gain = SOFT_HIT_GAIN}};
    std::vector<Note> chord;
    std::istringstream stream(word.text);
    for (std::string name; std::getline(stream, name, '+');) chord.push_back({.hz = ReadPitch(name, word.line)});
    return chord;
}

/// How a track turns its steps into times and levels.
struct Manner {
    Manner(const Recipe& track, double beat)
        : start(FindPositive(track, "at").value_or(0) * beat),
          step(FindPositive(track, "step").value_or(1) * beat),
          swing(track.Get("swing", 0.0)),
          strum(track.Get("strum", 0.0)),
          brakes(track.Get("brake", false)),
          gain(track.Get("gain", 0.0)),
          fade(track.Get("fade", 0.0)),
          vary(track.Get("vary", glm::vec3(0))) {}

    // `index` may equal `count`, which gives the end of the last step. With brakes, four steps of
    // 1 s begin at 0, 0.54, 1.17 and 2, and end at 4.
    double TimeOf(std::size_t index, std::size_t count) const {
        const auto place = static_cast<double>(index);
        const auto total = static_cast<double>(count);
        // Marks on a wheel that slows evenly to a stop.
        if (brakes) return start + step * total * (1 - std::sqrt(1 - place / total));
        // Only odd steps come late: a swing of 0.2 starts them at 0, 1.2, 2, 3.2, so lengths
        // alternate between 1.2 and 0.8.
        return start + step * (index % 2 == 1 ? place + swing : place);
    }

    double start;
    double step;
    double swing;
    double strum;
    bool brakes;
    double gain;
    double fade;
    /// The most that chance moves a note: seconds, semitones and decibels.
    glm::vec3 vary;
};

}  // namespace

std::vector<Note> ReadNotes(const Recipe& track, double beat, Noise& chance) {
    track.AllowOnly({"play", "notes", "repeat", "at", "step", "swing", "strum", "brake", "gain", "fade", "vary"});
    const Manner manner(track, beat);
    const std::vector<Word> words = ReadWords(track["notes"]);
    const std::size_t count = words.size() * static_cast<std::size_t>(FindPositive(track, "repeat").value_or(1));

    std::vector<Note> notes;
    for (std::size_t index = 0; index < count; ++index) {
        // The search for "-" wraps round the words, so a hold at their start lengthens the last
        // note of the pass before.
        std::size_t end = index + 1;
        while (end < count && words[end % words.size()].text == "-") ++end;
        const double gain = manner.gain + manner.fade * static_cast<double>(index) / static_cast<double>(count);
        double start = manner.TimeOf(index, count);
        for (Note note : ReadChord(words[index % words.size()])) {
            // Each note draws three numbers even where `vary` is 0, so changing it on one track
            // leaves the chance of later tracks as it was.
            note.start = std::max(0.0, start + manner.vary.x * chance.Next());
            // The length comes from the bare step times, so strum and chance move a note without
            // stretching it.
            note.seconds = manner.TimeOf(end, count) - manner.TimeOf(index, count);
            note.detune = std::exp2(manner.vary.y * chance.Next() / 12);
            note.gain *= FromDecibels(gain + manner.vary.z * chance.Next());
            notes.push_back(note);
            start += manner.strum;
        }
    }
    return notes;
}

std::optional<double> FindPositive(const Recipe& recipe, std::string_view key) {
    const std::optional<Recipe> member = recipe.Find(key);
    if (!member) return std::nullopt;
    if (member->As<double>() <= 0) member->Fail("expected a number above 0");
    return member->As<double>();
}

}  // namespace Zeb::Packer
