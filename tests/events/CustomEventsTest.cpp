// SPDX-License-Identifier: MIT
#include "support/GameFixture.h"
#include "support/InlineScene.h"

#include "core/frame/Runtime.h"
#include "events/CustomEventClient.h"
#include "events/CustomEventServer.h"
#include "events/EventInvoker.h"
#include "events/EventsTypes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;
using namespace Events::Custom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Hub 0's server has two events named Ping (the second is never reached) whose own listener fires the invoker
// "Heard"; hub 2 has a server of its own.
const char* kHub = R"({"objects": [
  {"name": "Server", "components": [{"component": "Events.Custom.CustomEventServer", "serverID": 0, "events": [
    {"name": "Ping", "OnInvoke": [{"target": "Heard", "call": "Invoke"}]},
    {"name": "Ping", "OnInvoke": [{"target": "Heard", "call": "Invoke"}]},
    {"name": "Pong"}]}]},
  {"name": "Other server", "components": [{"component": "CustomEventServer", "serverID": 2, "events": [{"name": "Ping"}]}]},
  {"name": "Heard", "components": [{"component": "EventInvoker"}]}]})";

// Clients, one object each: name, hub and event names.
std::string Clients(std::initializer_list<std::tuple<const char*, int, const char*>> clients) {
    std::string objects;
    // The doubled braces are fmt's escapes for literal ones. The events text is pasted in as it
    // is, so it must already be a JSON array, and a comma goes in front of every object but the
    // first.
    for (const auto& [name, hub, events] : clients)
        objects += fmt::format(R"({}{{"name": "{}", "components": [{{"component": "CustomEventClient", "serverID": {}, "events": {}}}]}})",
                               objects.empty() ? "" : ",", name, hub, events);
    return R"({"objects": [)" + objects + "]}";
}

// Plays servers and clients in separately loaded scenes and reads from the journal who heard an
// event, in order. A test loads its scenes, attaches watchers, runs a frame so that the components
// can start, and only then expects links or fires events.
class CustomEventsTest : public GameTest {
protected:
    // The scene texts name their components as strings, so the types are registered before a test
    // body loads anything.
    CustomEventsTest() { Events::RegisterEventsTypes(TypeRegistry::Global()); }

    // Additive is the default so that a clients' scene can join the hub's; Single replaces the
    // loaded scenes. A reported problem fails the test and is printed with it.
    void Load(const std::string& name, const std::string& text, LoadSceneMode mode = LoadSceneMode::Additive) {
        ASSERT_THAT(LoadInlineScene(runtime, name, text, mode), IsEmpty());
    }
    /// Loads the hubs' scene and journals the listener of hub 0's Ping as "server".
    void LoadHub(LoadSceneMode mode = LoadSceneMode::Additive) {
        Load("Hub", kHub, mode);
        // Ping reaches this listener through the invoker that the scene data wires to it. Every
        // load creates a new "Heard", so the listener is added again each time.
        Find("Heard")->GetComponent<Events::EventInvoker>()->OnEvent.AddListener(nullptr, [this] { journal.push_back("server"); });
    }
    SceneObject* Find(const std::string& path) { return runtime.scenes().FindObject(path); }
    // The lookup is dereferenced unchecked, so the object must be loaded and carry the component.
    // The default path means hub 0's server.
    CustomEventServer& Server(const std::string& path = "Server") { return *Find(path)->GetComponent<CustomEventServer>(); }
    CustomEventClient& Client(const std::string& path) { return *Find(path)->GetComponent<CustomEventClient>(); }
    /// Journals every event of the client as "<client> <event>".
    void Watch(const std::string& path) {
        for (CustomEvent& e : Client(path).events)
            e.OnInvoke.AddListener(nullptr, [this, path, name = e.name] { journal.push_back(path + " " + name); });
    }

    std::vector<std::string> journal;
};

TEST_F(CustomEventsTest, AServerEventReachesItsOwnListenersThenEveryLinkedClientInLinkOrder) {
    LoadHub(LoadSceneMode::Single);
    Load("Room", Clients({{"A", 0, R"([{"name": "Ping"}, {"name": "Pong"}, {"name": "Missing"}])"},
                          {"B", 0, R"([{"name": "Ping"}])"},
                          {"Elsewhere", 3, R"([{"name": "Ping"}, {"name": "Pong"}])"}}));
    for (const char* c : {"A", "B", "Elsewhere"}) Watch(c);
    runtime.Frame();

    Server().InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("server", "A Ping", "B Ping")) << "the second Ping is never fired";
    // A link holds the address of the server's own event, not a copy of it.
    EXPECT_EQ(Client("A").events[0].reference, &Server().events[0]);
    EXPECT_EQ(Client("A").events[2].reference, nullptr) << "a name the server lacks stays unlinked";
    EXPECT_EQ(Server().events[1].OnInvoke.RuntimeListenerCount(), 0u) << "nor linked";

    journal.clear();
    // A client fires by name through its server, even an event it does not list itself: B has no
    // Pong, yet A hears it. "Nothing" matches no event on the server, so that call leaves no
    // trace.
    Client("B").InvokeEvent("Pong");
    Client("A").InvokeEvent("Nothing");
    Server("Other server").InvokeEvent("Ping");
    Client("Elsewhere").InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("A Pong")) << "hubs 2 and 3 reach nobody here";
}

TEST_F(CustomEventsTest, DestroyingAClientWithdrawsOnlyItsOwnLinks) {
    LoadHub(LoadSceneMode::Single);
    Load("Room", Clients({{"A", 0, R"([{"name": "Ping"}, {"name": "Ping"}])"}, {"B", 0, R"([{"name": "Ping"}])"}}));
    Watch("B");
    runtime.Frame();
    // Two links come from A and one from B. The listener wired in the scene data is not part of
    // this count.
    ASSERT_EQ(Server().events[0].OnInvoke.RuntimeListenerCount(), 3u) << "both of A's Pings link to the first";
    Destroy(Find("A"));
    runtime.Frame();
    EXPECT_EQ(Server().events[0].OnInvoke.RuntimeListenerCount(), 1u);
    Server().InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("server", "B Ping"));
}

TEST_F(CustomEventsTest, AClientStartedOnAnEmptyHubStaysUnlinkedButFiresThroughALaterServer) {
    Load("Room", Clients({{"Early", 0, R"([{"name": "Ping"}])"}}), LoadSceneMode::Single);
    Watch("Early");
    runtime.Frame();
    EXPECT_EQ(Client("Early").Server(), nullptr);
    // With no server on the hub this does nothing. The journal is not cleared afterwards, so the
    // single "server" entry at the end also proves that this call left no trace.
    Client("Early").InvokeEvent("Ping");

    LoadHub();
    runtime.Frame();
    // The client finds its server anew when asked, but its events are linked only at its start, so
    // it can fire Ping without hearing it.
    EXPECT_EQ(Client("Early").Server(), &Server());
    Client("Early").InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("server")) << "the server fires, the unlinked client does not hear it";
}

TEST_F(CustomEventsTest, AfterTheServersSceneGoesItsHubIsEmptyUntilANewServerRegisters) {
    LoadHub(LoadSceneMode::Single);
    Load("Room", Clients({{"Survivor", 0, R"([{"name": "Ping"}])"}}));
    Watch("Survivor");
    runtime.Frame();
    // This must come before the Single load below, which would otherwise take the client away with
    // its scene.
    DontDestroyOnLoad(*Find("Survivor"));
    Server().InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("server", "Survivor Ping"));

    // The hub's scenes are replaced: the slot holds a destroyed server, which reads as none.
    journal.clear();
    Load("Next", Clients({{"Late", 0, R"([{"name": "Ping"}])"}}), LoadSceneMode::Single);
    Watch("Late");
    runtime.Frame();
    EXPECT_EQ(CustomEventServer::Registered(0), nullptr);
    // Survivor was linked to the destroyed server and Late never had one; both calls must end
    // quietly.
    Client("Survivor").InvokeEvent("Ping");
    Client("Late").InvokeEvent("Ping");
    EXPECT_THAT(journal, IsEmpty());

    // A new server: both clients fire through it, neither is linked to it.
    LoadHub();
    runtime.Frame();
    Client("Late").InvokeEvent("Ping");
    EXPECT_THAT(journal, ElementsAre("server"));
    // The survivor's links were made to the server that is gone; its end leaves the new one alone.
    const size_t links = Server().events[0].OnInvoke.RuntimeListenerCount();
    // The count is compared with the one taken just before, so the test shows that withdrawing old
    // links leaves the new server's listeners untouched.
    Destroy(Find("Survivor"));
    runtime.Frame();
    EXPECT_EQ(Server().events[0].OnInvoke.RuntimeListenerCount(), links);
}

TEST_F(CustomEventsTest, AHubNumberOutsideZeroToNineConnectsNothing) {
    LoadHub(LoadSceneMode::Single);
    // These are the nearest numbers on either side of the valid range.
    for (int id : {-1, 10}) {
        SCOPED_TRACE(id);
        journal.clear();
        // Configured before they are created, as scene data would be.
        SceneObject& rogues = runtime.CreateObject("Rogues");
        // The parent is switched off before the children are added, so they do not wake with the
        // default serverID and an empty event list. Switching it on below starts them fully
        // configured.
        rogues.SetActive(false);
        // It shares the hub server's name but sits under "Rogues"; the checks below rely on the
        // path "Server" still finding the hub's own.
        auto& rogue = runtime.CreateObject("Server", &rogues).AddComponent<CustomEventServer>();
        rogue.serverID = id;
        rogue.events.emplace_back().name = "Ping";
        auto& client = runtime.CreateObject("Client", &rogues).AddComponent<CustomEventClient>();
        client.serverID = id;
        client.events.emplace_back().name = "Ping";
        rogues.SetActive(true);
        client.events[0].OnInvoke.AddListener(nullptr, [this] { journal.push_back("client"); });
        runtime.Frame();
        EXPECT_EQ(client.Server(), nullptr);
        EXPECT_EQ(client.events[0].reference, nullptr);
        client.InvokeEvent("Ping");
        // One "server" entry is expected, from this call. A second would mean that the client's
        // call reached hub 0, and a "client" entry that its event was linked there, as could
        // happen if -1 were clamped to 0.
        Server().InvokeEvent("Ping");
        EXPECT_THAT(journal, ElementsAre("server"));
        EXPECT_EQ(CustomEventServer::Registered(0), &Server()) << "hub 0 keeps its server";
    }
}

} // namespace
