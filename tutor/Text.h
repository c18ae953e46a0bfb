#pragma once

#include <string>
#include <string_view>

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

// The pattern with its "%1" replaced by the number.
std::string WithNumber(std::string_view pattern, int number);

}  // namespace tutor
