// Result staging: the staged result of one boat and its way into the results table.
#pragma once

namespace tmk {

void ErgebPufferLeeren();

} // namespace tmk
