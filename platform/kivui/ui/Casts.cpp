#include <kivui/ui/Casts.h>

#include <kivcore/config/Error.h>

namespace kivui::ui {

void ThrowInvalidTypeConversion()
{
    constexpr int kUtilityErrors = 105;
    constexpr int kInvalidTypeConversion = 21;
    kivcore::config::ThrowError(kivcore::config::ErrorLevel::kError,
                                "$$$/kivcore/utility/Error/InvalidTypeConversion=Invalid type conversion.",
                                kUtilityErrors, kInvalidTypeConversion);
}

} // namespace kivui::ui
