// Everything that an ordinary plug-in needs, precompiled once for all of them. A service has a header of its own, which
// the plug-ins that use it include.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "entry/kolBaseDllReg.h"
#include "host/baselib/break_engine.h"
#include "host/baselib/data_module.h"
#include "host/baselib/environment.h"
#include "host/baselib/handles.h"
#include "host/baselib/messages.h"
#include "host/baselib/sql.h"
#include "host/baselib/words.h"
#include "host/corelib/dataset.h"
#include "host/corelib/selection.h"
#include "host/payrollbaselib/masks.h"
#include "host/reportlib/base_dll.h"
#include "host/rtl/datetime.h"
#include "host/rtl/errors.h"
#include "host/rtl/format.h"
#include "host/rtl/numbers.h"
#include "host/rtl/text.h"
#include "host/rtl/variant.h"
