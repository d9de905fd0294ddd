#include "src/shell/LocalInit.h"

namespace tw {

// Until the language tables are in, a key stands for its own text.
std::string LocalInit::Get(std::string_view key) { return std::string(key); }

} // namespace tw
