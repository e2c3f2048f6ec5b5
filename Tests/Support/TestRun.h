// A Harness for tests: the test fails on any error line that it did not expect.
#pragma once

#include "Tests/Support/Harness.h"

#include <gtest/gtest.h>

namespace Lanternfold
{
class TestRun : public Harness
{
public:
    using Harness::Harness;

    ~TestRun()
    {
        Kill();
        for (const std::string& error : TakeErrors())
            ADD_FAILURE() << "Unexpected error: " << error;
    }

    // Takes the errors so far. There must be some, and each must hold the text.
    void ExpectErrors(std::string_view text)
    {
        const auto errors = TakeErrors();
        EXPECT_FALSE(errors.empty()) << "Expected an error with: " << text;
        for (const std::string& error : errors)
            EXPECT_NE(error.find(text), error.npos) << "Expected '" << text << "' in: " << error;
    }

    // Opens a scene of the test's own.
    Node Open(SceneBuilder builder)
    {
        SceneManager::Register("Test", std::move(builder));
        SceneManager::Load("Test");
        Step();
        return SceneManager::ActiveRoot();
    }
};
}
