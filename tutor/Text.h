#pragma once

#include <string>
#include <string_view>

// Marks an English text that the learner reads, so that the translation
// tools collect it; the text itself stays as it is. The tutor always speaks
// English: the window shows each text in the learner's language, looked up
// under the context its class names with TUTOR_TEXT_CONTEXT.
#define TUTOR_TEXT(text) text
// Inside a class: names the context of the texts its members mark.
#define TUTOR_TEXT_CONTEXT(context)

namespace tutor {

// The pattern with its "%1" replaced by the number.
std::string WithNumber(std::string_view pattern, int number);

}  // namespace tutor
