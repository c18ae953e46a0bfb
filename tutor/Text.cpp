#include "tutor/Text.h"

namespace tutor {

std::string WithNumber(std::string_view pattern, int number) {
    std::string text(pattern);
    if (const std::size_t mark = text.find("%1"); mark != std::string::npos) {
        text.replace(mark, 2, std::to_string(number));
    }
    return text;
}

}  // namespace tutor
