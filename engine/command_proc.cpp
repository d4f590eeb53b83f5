/*
 * Routes every key command to the engine. commandProc first blanks the operator indicator and asks
 * for the focus for keyboard keys. Unless the key is +/-, it forgets the number kept behind a lone
 * minus. It then ignores everything while the error text is shown. Entry keys go to typeEntryKey;
 * these are the point, the paste check and the digits the current base has. Every other key goes
 * through runHandler's switch to its press routine, where digits outside the base do nothing.
 * isKeyOfCurrentBase and waitingOperation only read the state.
 */
#include "engine/command_proc.h"

#include "engine/entry.h"
#include "engine/equals.h"
#include "engine/functions.h"
#include "engine/memory.h"
#include "engine/operators.h"

namespace velmora {
namespace {

// Plain numbers let the digit ids be compared as a range and turned into digit values by
// subtraction.
constexpr unsigned commandNumber(CommandId command)
{
    return static_cast<unsigned>(command);
}

// `value` is a digit key's offset from Digit0; DigitA gives 10, which passes in base 16 but not in
// base 10.
bool isDigitOfBase(unsigned value, unsigned base)
{
    return value < base;
}

// Relies on Digit0 (200) to DigitF (215) being consecutive ids; Point, at 216, falls outside the
// range.
bool isDigitKey(CommandId command)
{
    unsigned number = commandNumber(command);
    return number >= commandNumber(CommandId::Digit0) && number <= commandNumber(CommandId::DigitF);
}

// Point and PasteCheck are entry keys in every base. A digit is an entry key only when its value
// is below the base, so Digit9 in base 8 is not one and goes on to runHandler instead.
bool isEntryKey(CommandId command, unsigned base)
{
    if (command == CommandId::Point || command == CommandId::PasteCheck) return true;
    return isDigitKey(command) && isDigitOfBase(commandNumber(command) - commandNumber(CommandId::Digit0), base);
}

void runHandler(CalculatorState& state, CommandId command)
{
    switch (command) {
    case CommandId::Add:
    case CommandId::Subtract:
    case CommandId::Multiply:
    case CommandId::Divide: pressOperator(state, command); return;
    case CommandId::Hypotenuse: pressHypotenuse(state); return;
    case CommandId::Power: pressPower(state); return;
    case CommandId::Equals: pressEquals(state); return;
    case CommandId::Percent: pressPercent(state); return;
    case CommandId::MemoryClear: memoryClear(state); return;
    case CommandId::MemoryRecall: memoryRecall(state); return;
    case CommandId::MemoryStore: memoryStore(state); return;
    case CommandId::MemoryAdd: memoryAdd(state); return;
    case CommandId::MemorySubtract: memorySubtract(state); return;
    case CommandId::ChangeSign: changeSign(state); return;
    case CommandId::SquareRoot: pressSquareRoot(state); return;
    case CommandId::Square: pressSquare(state); return;
    case CommandId::Reciprocal: pressReciprocal(state); return;
    case CommandId::Pi: pressPi(state); return;
    case CommandId::Sin: pressTrigonometric(state, Trigonometric::Sine); return;
    case CommandId::Cos: pressTrigonometric(state, Trigonometric::Cosine); return;
    case CommandId::Tan: pressTrigonometric(state, Trigonometric::Tangent); return;
    case CommandId::Csc: pressTrigonometric(state, Trigonometric::Cosecant); return;
    case CommandId::Sec: pressTrigonometric(state, Trigonometric::Secant); return;
    case CommandId::Cot: pressTrigonometric(state, Trigonometric::Cotangent); return;
    case CommandId::Log: pressLog(state); return;
    case CommandId::TwoToX: pressExponential(state, Exponential::TwoToX); return;
    case CommandId::TenToX: pressExponential(state, Exponential::TenToX); return;
    case CommandId::EToX: pressExponential(state, Exponential::EToX); return;
    // Digits outside the current base run no handler; entry keys never reach this switch.
    case CommandId::Digit0:
    case CommandId::Digit1:
    case CommandId::Digit2:
    case CommandId::Digit3:
    case CommandId::Digit4:
    case CommandId::Digit5:
    case CommandId::Digit6:
    case CommandId::Digit7:
    case CommandId::Digit8:
    case CommandId::Digit9:
    case CommandId::DigitA:
    case CommandId::DigitB:
    case CommandId::DigitC:
    case CommandId::DigitD:
    case CommandId::DigitE:
    case CommandId::DigitF:
    case CommandId::Point:
    case CommandId::PasteCheck: return;
    }
}

}  // namespace

// Every non-digit key belongs to each base; Digit7 in base 2 gives false.
bool isKeyOfCurrentBase(const CalculatorState& state, CommandId command)
{
    return !isDigitKey(command) || isEntryKey(command, state.modes.base);
}

// Nothing is reported both when no calculation is held and when one is held with nothing waiting.
Waiting waitingOperation(const CalculatorState& state)
{
    return state.calculation ? state.calculation->waiting : Waiting::Nothing;
}

void commandProc(CalculatorState& state, CommandId command, CommandSource source)
{
    // Blanked before the error check, so even a key that the error text makes ignored still clears
    // the indicator.
    state.ui.operatorIndicator = blankText;
    if (source == CommandSource::Keyboard) state.ui.focusRequested = true;
    // Also runs before the error check, so an ignored key forgets the kept number too.
    if (command != CommandId::ChangeSign) forgetNumberBeforeLoneMinus(state);
    // While the display shows the error text every key is ignored until it is cleared.
    if (state.errorShown) return;

    // Tested before the beep below, so a digit the base has never beeps.
    if (isEntryKey(command, state.modes.base)) {
        typeEntryKey(state, command);
        return;
    }
    // A digit that the base does not have does nothing; typed, it beeps, since its keypad button is greyed
    // and the key gives no other sign that it was refused.
    if (isDigitKey(command) && source == CommandSource::Keyboard) state.ui.beep();
    // A refused digit reaches here too, after its possible beep, and runHandler's digit cases
    // return without effect.
    runHandler(state, command);
}

}  // namespace velmora
