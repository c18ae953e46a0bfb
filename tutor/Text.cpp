/*
 * Puts a message's numbers into its English source: "%1 x %2" with 143 and 32 becomes "143 x 32".
 */
#include "tutor/Text.h"

namespace tutor {

std::string English(const Message& message) {
    std::string text;
    const std::string_view source(message.source);
    for (std::size_t at = 0; at < source.size(); ++at) {
        const bool placeholder = source[at] == '%' && at + 1 < source.size() &&
                                 source[at + 1] >= '1' && source[at + 1] <= '9';
        const auto index = placeholder ? static_cast<std::size_t>(source[at + 1] - '1') : 0;
        // A placeholder with no number to match, or a lone %, is copied as it stands.
        if (placeholder && index < message.numbers.size()) {
            text += std::to_string(message.numbers[index]);
            ++at;
        } else {
            text += source[at];
        }
    }
    return text;
}

}  // namespace tutor
