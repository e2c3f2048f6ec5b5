/*
 * Turns the use of an empty Ref into an EngineError naming the class.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Error.h"

namespace Lanternfold
{
void ThrowEmptyRef(const std::type_info& pointerType)
{
    throw EngineError("Use of an empty reference to " + TypeName(pointerType));
}
}
