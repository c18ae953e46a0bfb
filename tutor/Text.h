#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// Names, inside a class, the translation context of the texts its members
// mark as Translatable; the translation tools read it, the compiler ignores it.
#define TRANSLATION_CONTEXT(context)

namespace tutor {

// Marks an English text that the learner reads, so that the translation
// tools collect it; the text itself stays as it is. The tutor always speaks
// English: the window shows each text in the learner's language, looked up
// under its class's TRANSLATION_CONTEXT.
constexpr const char* Translatable(const char* english) {
    return english;
}

// A text as the tutor hands it to the window: the English source, exactly as
// it stands, and what its placeholders %1, %2, ... stand for: first its words,
// each a Translatable text of its own (such as "second line"), then its
// numbers. The tutor never writes a number or a word into a text itself; the
// window looks the source and the words up in the learner's language and puts
// them and the numbers in, so that nothing has to be found again in a text.
struct Message {
    Message() = default;
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    Message(const char* english) : source(english) {}
    Message(const char* english, std::initializer_list<int> values)
        : source(english), numbers(values) {}
    Message(const char* english, std::vector<int> values)
        : source(english), numbers(std::move(values)) {}
    Message(const char* english, std::vector<const char*> wordTexts, std::vector<int> values)
        : source(english), words(std::move(wordTexts)), numbers(std::move(values)) {}

    [[nodiscard]] bool IsEmpty() const { return *source == '\0'; }
    bool operator==(const Message& other) const {
        return std::string_view(source) == other.source && numbers == other.numbers &&
               std::equal(words.begin(), words.end(), other.words.begin(), other.words.end(),
                          [](const char* one, const char* another) {
                              return std::string_view(one) == another;
                          });
    }

    // A literal, so that it outlives the message and ends as C strings do.
    const char* source = "";
    std::vector<const char*> words;  // literals, like the source
    std::vector<int> numbers;
};

}  // namespace tutor
