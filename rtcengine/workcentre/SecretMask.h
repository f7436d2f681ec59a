#pragma once

// Masking of credentials before a text reaches the engine log or the
// application, over the core library's one redaction helper.

#include "ferolin_export.h"

#include <string>

namespace VimoroRtc {

// "a=1&token=x" -> "a=1&token=***" for every credential field.
FEROLIN_EXPORT std::string MaskFormSecrets(const std::string &form);
// Every member named like a credential, at any depth, is masked. A reply
// that is not JSON is described by its size only: such text (an HTML error
// page, say) has no keys to mask by and is never worth logging whole.
FEROLIN_EXPORT std::string MaskJsonSecrets(const std::string &json);

} // namespace VimoroRtc
