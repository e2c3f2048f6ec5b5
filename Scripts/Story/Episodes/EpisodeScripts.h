// The stories of the twelve episodes. A save holds a position in one of these lists: never insert, remove or move a
// record without a step in ProfileMigration.cpp.
#pragma once

#include "Scripts/Story/Script/ScriptConfig.h"

namespace Lanternfold
{
// Gives the object the script of that episode; an episode without one is logged and gets an empty story.
Ref<ScriptConfig> AddEpisodeScript(Node object, const std::string& episodeID);

class ScriptConfig_Episode_1 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_2 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_3 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_4 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_5 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_6 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_7 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_8 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_9 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_10 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_11 : public ScriptConfig
{
public:
    void Initialize() override;
};

class ScriptConfig_Episode_12 : public ScriptConfig
{
public:
    void Initialize() override;
};
}
