#include "meta/prestige/dialog_prestige.h"

namespace vosk {

void DialogPrestige::Init(int, int) {}

}  // namespace vosk
