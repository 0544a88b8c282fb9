#pragma once

/// The game's tests of an amount against zero. They are exact.
namespace vosk::MathUtils {

constexpr bool CompareDoubleToZero(double number) {
    return number == 0;
}

constexpr bool CompareDoubleBiggerThanZero(double number) {
    return number > 0;
}

}  // namespace vosk::MathUtils
