#pragma once

#include <kivworkspace/Common.h>

#include <boost/function.hpp>

namespace quelm {
class SupplierInterface;
}

/// What a host does for the script object "IndicatorOverlay". Both functions are for the UI thread.
namespace kivworkspace::scripting {

/// Says what measures the text of the overlays. Until then they show none.
KIVWORKSPACE_API void SetDrawSupplierProvider(boost::function<quelm::SupplierInterface const*()> provider);

/// Takes every overlay off the screen, as a host must before its user interface goes. The scripts keep their objects.
KIVWORKSPACE_API void ReleaseIndicatorOverlays();

} // namespace kivworkspace::scripting
