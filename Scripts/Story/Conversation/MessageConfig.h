// A conversation between the player and at most two others, face to face or on the phone.
#pragma once

#include "Engine/Serialization/Fields.h"

#include <string>
#include <vector>

namespace Lanternfold
{
enum class MessageDialogType
{
    Usual,
    PhoneCallIn,
    PhoneCallOut,
    PhoneCallOutUnavailable
};
BOOST_DESCRIBE_ENUM(MessageDialogType, Usual, PhoneCallIn, PhoneCallOut, PhoneCallOutUnavailable)

// One side of a conversation.
struct MessageCharacterConfig
{
    std::string ID;           // empty when nobody stands there
    std::string PhonePicture; // empty for the character's usual one
    std::string Face;
    bool MoveIn = false; // walks in at their first line
};
BOOST_DESCRIBE_STRUCT(MessageCharacterConfig, (), (ID, PhonePicture, Face, MoveIn))

// One line.
struct MessageRecordConfig
{
    std::string Phrase;    // a text id
    std::string Character; // one of the two sides, or Globals::Player
    std::string FaceIn;
    std::string FaceOut;
};
BOOST_DESCRIBE_STRUCT(MessageRecordConfig, (), (Phrase, Character, FaceIn, FaceOut))

struct MessageConfig
{
    std::string ID;
    MessageDialogType DialogType = MessageDialogType::Usual;
    std::string BackPicture;
    MessageCharacterConfig LeftCharacter; // on the phone, the other party
    MessageCharacterConfig RightCharacter;
    std::vector<MessageRecordConfig> Records;

    void InsertRecord(int index) { Records.emplace(Records.begin() + index); }
    void RemoveRecord(int index) { Records.erase(Records.begin() + index); }
};
BOOST_DESCRIBE_STRUCT(MessageConfig, (), (ID, DialogType, BackPicture, LeftCharacter, RightCharacter, Records))
}
