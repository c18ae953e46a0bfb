#pragma once

#include <QString>

namespace wexo4 {

// A named mistake, by the key the record keeps it under (forgot-carry, ...),
// said for a teacher in the language the program speaks: what the learner
// does, such as "forgets to add the carry". A key the program does not know
// comes back as it stands.
[[nodiscard]] QString MistakeInWords(const QString& key);

}  // namespace wexo4
