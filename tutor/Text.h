#pragma once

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
// it stands, and the numbers that its placeholders %1, %2, ... stand for. The
// tutor never writes a number into a text itself; the window looks the source
// up in the learner's language and puts the numbers in, so that no number has
// to be found again in a text.
struct Message {
    Message() = default;
    // NOLINTNEXTLINE(google-explicit-constructor,hicpp-explicit-conversions)
    Message(const char* english) : source(english) {}
    Message(const char* english, std::initializer_list<int> values)
        : source(english), numbers(values) {}
    Message(const char* english, std::vector<int> values)
        : source(english), numbers(std::move(values)) {}

    [[nodiscard]] bool IsEmpty() const { return *source == '\0'; }
    bool operator==(const Message& other) const {
        return std::string_view(source) == other.source && numbers == other.numbers;
    }

    // A literal, so that it outlives the message and ends as C strings do.
    const char* source = "";
    std::vector<int> numbers;
};

}  // namespace tutor
