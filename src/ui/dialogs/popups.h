#pragma once
// The one queue of dialogs for the whole run, and the registry of the dialog objects. It lives on a root
// object that survives scene loads; every dialog object is a direct child of it. The head of the queue is the
// dialog on screen (or sliding in); the rest wait in the order they will be shown: by priority, and first come
// first served within one. A request strictly higher than the head takes the screen at once: the head slides
// out silently and is dropped for good, or waits second when its request keeps it. Main thread only.

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/dialogs/base_popup.h"
#include "ui/dialogs/popup_task.h"

namespace ui {

class QueuedDialogs;

class Popups final : public engine::Component {
public:
    Popups();
    ~Popups() override;

    // The queue: the one set, or else the first root of the active scene that carries one (which then
    // survives scene loads). Null, with an error logged, when there is none.
    [[nodiscard]] static Popups* instance();

    // Queues `task`, shown by `popup`; shows it now when it is first.
    void Enqueue(std::shared_ptr<PopupTask> task, BasePopup& popup);
    // The advance step that ends the completion actions of `task`: drops it and shows the next head when
    // `task` was on screen; a task that was pre-empted or cleared meanwhile changes nothing more.
    void ShowNext(const PopupTask* task);
    // Forgets every request. The dialog on screen stays there, and its completion actions still run.
    void ClearAll();
    // ClearAll, and forgets which dialog object serves which class.
    void ClearAllIncludingCache();
    // Removes every request of class T, silently hiding its dialog; shows the next head if the head went.
    template <typename T>
    void ClearAllPopupsOfType() {
        ClearAllPopupsOfType(typeid(T));
    }
    void ClearAllPopupsOfType(std::type_index type);

    // The dialog object of class T under the queue object, or null (logged the first time).
    template <typename T>
    [[nodiscard]] static T* Get() {
        static_assert(std::is_base_of_v<BasePopup, T>);
        return static_cast<T*>(
            Find(typeid(T), [](const engine::Node& child) -> BasePopup* { return child.GetComponent<T>(); }));
    }

    // The dialog on screen is of class T exactly.
    template <typename T>
    [[nodiscard]] bool IsPopupTypeShown() const {
        return IsPopupTypeShown(typeid(T));
    }
    [[nodiscard]] bool IsPopupTypeShown(std::type_index type) const;
    // A request for a dialog of class T exactly is on screen or waiting.
    template <typename T>
    [[nodiscard]] bool IsPopupTypeQueued() const {
        return IsPopupTypeQueued(typeid(T));
    }
    [[nodiscard]] bool IsPopupTypeQueued(std::type_index type) const;
    // A dialog is on screen or waiting.
    [[nodiscard]] bool isThereAnyPopupShown() const { return !_popupList.empty(); }
    // The dialog of the head request, or null when the queue is empty.
    [[nodiscard]] BasePopup* ShownPopup() const;
    // Requests on screen and waiting.
    [[nodiscard]] std::size_t Count() const { return _popupList.size(); }

    // The status line (a localisation key): re-texts the status on screen, or requests one that any other
    // dialog pre-empts for good.
    void showStatusPopup(const std::string& text);
    // Closes the status on screen at once (its completion actions run) and forgets every waiting status.
    void hideStatusPopup();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<PopupTask> task;
        engine::Handle<BasePopup> popup;
    };
    using Lookup = BasePopup* (*)(const engine::Node&);

    static BasePopup* Find(std::type_index type, Lookup lookup);
    // Shows the head (dropping heads whose dialog object is gone).
    void ShowHead();

    std::list<Entry> _popupList;
    std::unique_ptr<QueuedDialogs> _dialogs;

    static inline engine::Handle<Popups> _instance;
    // Per class: the dialog found, or none once a lookup has failed (until the cache is cleared).
    static inline std::map<std::type_index, std::optional<engine::Handle<BasePopup>>> _popupsOnStageCached;
};

}  // namespace ui
