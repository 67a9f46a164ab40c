#pragma once
// The selected-item screen: an inventory entry opened to show the item's name, description,
// count and weight, with the actions its capability components allow: eat, drink, use, take
// apart, throw away. Eating and drinking feed the survival model through events and may make the
// survivor sick; using raises the item's own use event, which the use handler answers.
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/EventBus.h"
#include "engine/TypeInfo.h"

namespace Engine {
class AudioSource;
class SceneObject;
class Text;
}  // namespace Engine

namespace TarnwickGame {

class CanBeDisassembled;
class CanBeDrink;
class CanBeEaten;
class CanBeUsed;
class InventoryItem;
class MultipleRemaining;
class NameAndInformation;
class Parasites;
class SmallNotificationHandler;

class InventoryItemSelectHandler : public Engine::Component {
public:
    InventoryItem* selectedItem = nullptr;
    InventoryItem* disassembleItem = nullptr;
    SmallNotificationHandler* smallNotificationHandler = nullptr;
    MultipleRemaining* calories = nullptr;
    Engine::SceneObject* selectedInventoryItemGO = nullptr;
    Engine::Text* itemNameUI = nullptr;
    Engine::Text* itemDescriptionUI = nullptr;
    Engine::Text* itemWeightUI = nullptr;
    Engine::Text* itemRemainingUI = nullptr;
    Engine::Text* itemUseVerbUI = nullptr;
    Engine::SceneObject* eatButton = nullptr;
    Engine::SceneObject* drinkButton = nullptr;
    Engine::SceneObject* disassembleButton = nullptr;
    Engine::SceneObject* useButton = nullptr;
    Engine::SceneObject* throwAwayButton = nullptr;
    Engine::Text* disassembleButtonText = nullptr;
    Engine::Text* disassembleToGetText = nullptr;
    Engine::SoundRef defaultDisassembleClip;

    static void Reflect(Engine::TypeInfo<InventoryItemSelectHandler>& type);

    void OpenInventoryItem(InventoryItem* item);
    void ActionEat();
    void ActionDrink();
    void ActionUse();
    void ActionDisassemble();
    void ActionThrowAway();
    void CloseUI();

    MultipleRemaining* GetSelectedRemaining() const { return selectedRemaining; }

protected:
    void Awake() override;

private:
    void RefreshScreen();
    // Parasites, then (only when there were none) thirst relief and calories.
    void Consume(Engine::EventId spoiledEvent);
    void FinishAction();
    void Notify(const std::string& message);
    void Play(const Engine::SoundRef& clip);
    bool HasSome() const;
    const std::string& SelectedName() const;

    MultipleRemaining* selectedRemaining = nullptr;
    CanBeEaten* canBeEaten = nullptr;
    CanBeDrink* canBeDrink = nullptr;
    CanBeDisassembled* canBeDisassembled = nullptr;
    CanBeUsed* canBeUsed = nullptr;
    Parasites* hasParasites = nullptr;
    NameAndInformation* nameAndInformation = nullptr;
    // Both are the sound source of this object: one plays what is eaten or drunk, the other what
    // is taken apart.
    Engine::AudioSource* audioSource = nullptr;
    Engine::AudioSource* disassembleSource = nullptr;

    Engine::EventId reducesThirstId;
    Engine::EventId ateSpoiledFoodId;
    Engine::EventId drinkingSpoiledWaterId;
    Engine::EventId closedScreenId;
    Engine::EventId afterActionId;
    Engine::EventId refreshCompletedId;
};

}  // namespace TarnwickGame
