#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Platform/Desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

// The graphics driver keeps memory to the end of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libgallium\nleak:<unknown module>\n";
}

int main(int argc, char** argv)
{
    using namespace Lanternfold;
    testing::InitGoogleTest(&argc, argv);
    Log::EchoLevel = LogLevel::Warning;
    Resources::SetRoot(DesktopPlatform::FindContent());
    return RUN_ALL_TESTS();
}
