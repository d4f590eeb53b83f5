// The one record of calculator state: modes, the pending operation, every number in its exact, float and
// text forms, and what the front end must show. Every engine routine reads and writes these fields; the
// record has no behaviour of its own. The window and velmora-keys each own one by value.
#pragma once

#include "engine/ui_port.h"
#include "fixedpoint/fixed_number.h"
#include "floatfn/float80.h"

#include <cstdint>
#include <string>

namespace velmora {

enum class PendingOp : std::uint8_t { None = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4 };
enum class AngleMode : std::uint8_t { Degrees = 1, Radians = 2 };

struct CalculatorState {
    // Modes
    unsigned numberBase = 10;
    unsigned previousBase = 0;
    unsigned targetBase = 0;
    unsigned parsedBase = 0;
    bool floatMode = false;
    bool arcMode = false;
    AngleMode angleMode = AngleMode::Degrees;

    // Pending operation
    PendingOp pendingOp = PendingOp::None;
    bool operandHeld = false;
    bool hypPending = false;
    bool powerPending = false;
    bool reciprocalPending = false;
    unsigned evaluationStage = 0;
    bool pointEntered = false;

    // Number registers: the current value, the first operand, the memory, scratch
    Float80 floatX;
    Float80 floatY;
    Float80 floatMemory;
    FixedNumber workNumber;
    FixedNumber operandNumber;
    FixedNumber memoryNumber;
    bool memoryInUse = false;

    // Texts
    std::string displayText;
    std::string entryText;
    std::string formatText;
    std::string integerText;
    std::string fractionText;
    std::string operandIntegerText;
    std::string operandFractionText;
    std::string floatIntegerText;
    std::string floatFractionText;

    // Conversion bookkeeping
    bool floatFormatting = false;

    UiPort ui;
};

}  // namespace velmora
