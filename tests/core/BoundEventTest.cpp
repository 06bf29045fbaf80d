// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Recorder.h"

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilder.h"

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// A listener that writes "label.Method(arg)" to a shared log.
class Listener : public Component {
public:
    // Registers two operations by name, one without and one with a parameter. Configured listeners
    // can use just these; Pong and TakeText are reached through member pointers.
    static void Describe(TypeBuilder<Listener>& t) {
        t.Operation("Ping", &Listener::Ping);
        t.Operation("Take", &Listener::Take);
    }

    // The log is borrowed and shared by all listeners of a test, so the order of its entries is
    // the order of the calls across objects.
    Listener(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {}

    void Ping() { log_->push_back(label_ + ".Ping"); }
    void Pong() { log_->push_back(label_ + ".Pong"); }
    void Take(int v) { log_->push_back(label_ + ".Take(" + std::to_string(v) + ")"); }
    void TakeText(std::string s) { log_->push_back(label_ + ".TakeText(" + s + ")"); }

private:
    std::vector<std::string>* log_;
    std::string label_;
};

class BoundEventTest : public RuntimeTest {
protected:
    // Each listener gets an object of its own, named like its label, so a test can destroy one
    // without touching the others.
    Listener& Make(const std::string& label) { return runtime.CreateObject(label).AddComponent<Listener>(&log, label); }

    // A configured listener as the scene loader makes it: operation by name, fixed argument or forwarded.
    static ConfiguredListener Configured(Listener& target, const char* op, std::shared_ptr<int> fixed = nullptr) {
        ConfiguredListener c;
        // The handle lets the event notice that the target has been destroyed, which the plain
        // pointer in self cannot tell.
        c.target = target.Handle();
        c.self = TypeInfoFor<Listener>().cast(&target);
        // The name must be one that Describe registers, as the result is dereferenced on the next
        // line.
        c.operation = TypeInfoFor<Listener>().FindOperation(op);
        // Forwarding needs an operation with a parameter and no fixed value: Take alone forwards,
        // Take with 42 does not, and Ping has nothing to receive.
        c.forwardsArgument = c.operation->param && !fixed;
        c.fixedArgument = fixed;
        return c;
    }

    std::vector<std::string> log;
};

// The two kinds are added alternately, so the expected order can come only from running the
// configured group first and keeping the order of adding within each group.
TEST_F(BoundEventTest, ConfiguredListenersRunBeforeRunTimeOnesEachInOrder) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    BoundEvent<> e;
    e.AddListener(&c, &Listener::Pong);
    e.AddConfigured(Configured(b, "Ping"));
    e.AddListener(&a, &Listener::Pong);
    e.AddConfigured(Configured(a, "Ping"));
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("b.Ping", "a.Ping", "c.Pong", "a.Pong"));
}

TEST_F(BoundEventTest, InvokeRunsOverTheListenersAtItsStart) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& late = Make("late");
    BoundEvent<> e;
    // a adds late and removes b while the invoke runs: b still runs in this invoke, late only from the next.
    struct Mutator : Component {
        BoundEvent<>* e;
        Listener *b, *late;
        void Change() {
            e->AddListener(late, &Listener::Ping);
            e->RemoveListener(b, &Listener::Ping);
        }
    };
    // Its pointers are filled in afterwards, before the event is invoked, because the component is
    // created without arguments.
    Mutator& m = runtime.CreateObject("m").AddComponent<Mutator>();
    m.e = &e;
    m.b = &b;
    m.late = &late;
    e.AddListener(&a, &Listener::Ping);
    // Placed between a and b, so that b is removed before its turn comes. With b ahead of it the
    // test would prove nothing.
    e.AddListener(&m, &Mutator::Change);
    e.AddListener(&b, &Listener::Ping);
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("a.Ping", "b.Ping"));
    log.clear();
    // Change runs again here and adds late a second time, yet late appears once: the new
    // subscription waits for the next invoke. Removing b again finds nothing and does no harm.
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("a.Ping", "late.Ping"));
}

TEST_F(BoundEventTest, ListenersWhoseTargetIsDestroyedAreSkipped) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    BoundEvent<> e;
    e.AddConfigured(Configured(a, "Ping"));
    e.AddListener(&b, &Listener::Pong);
    e.AddListener(&c, &Listener::Pong);
    int callableRuns = 0;
    // The callable does not use b, but b is given as its owner, so it has to fall silent along
    // with it.
    e.AddListener(&b, [&callableRuns] { ++callableRuns; });
    // Two ways to lose a target: a goes with its whole object, b as a component whose object
    // stays.
    Destroy(&a.gameObject());
    Destroy(&b);
    // Lets the requested destruction take place before the event is invoked.
    runtime.Frame();
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("c.Pong"));
    EXPECT_EQ(callableRuns, 0);
}

TEST_F(BoundEventTest, RemoveListenerRemovesOneSubscriptionOfThatIdentity) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    BoundEvent<> e;
    e.AddListener(&a, &Listener::Ping);
    e.AddListener(&a, &Listener::Pong);
    e.AddListener(&b, &Listener::Ping);
    e.AddListener(&a, &Listener::Ping);
    // a.Ping is subscribed first and last, and the earliest one goes: the log then starts with
    // a.Pong. Had the last gone, it would start with a.Ping.
    EXPECT_TRUE(e.RemoveListener(&a, &Listener::Ping));
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("a.Pong", "b.Ping", "a.Ping"));
    EXPECT_TRUE(e.RemoveListener(&a, &Listener::Ping));
    // Both subscriptions are used up, so there is nothing left to remove. a.Pong and b.Ping
    // remain, which makes 2.
    EXPECT_FALSE(e.RemoveListener(&a, &Listener::Ping));
    EXPECT_EQ(e.RuntimeListenerCount(), 2u);
}

TEST_F(BoundEventTest, TypedEventsPassTheirArgument) {
    Listener& a = Make("a");
    IntEvent ints;
    StringEvent texts;
    ints.AddListener(&a, &Listener::Take);
    texts.AddListener(&a, &Listener::TakeText);
    ints.Invoke(7);
    texts.Invoke("seven");
    EXPECT_THAT(log, ElementsAre("a.Take(7)", "a.TakeText(seven)"));
}

// The event's 3 reaches the second listener alone: the first has its fixed 42, and Ping takes no
// argument, so the value is dropped for it.
TEST_F(BoundEventTest, ConfiguredListenersTakeTheirFixedArgumentOrTheEventOne) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    IntEvent e;
    e.AddConfigured(Configured(a, "Take", std::make_shared<int>(42)));
    e.AddConfigured(Configured(b, "Take"));
    e.AddConfigured(Configured(b, "Ping"));
    e.Invoke(3);
    EXPECT_THAT(log, ElementsAre("a.Take(42)", "b.Take(3)", "b.Ping"));
}

} // namespace

namespace {

TEST_F(BoundEventTest, CompileTimeListenersShareTheIdentityAndRemovingRunTimeOnesKeepsConfiguredOnes) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    BoundEvent<> e;
    e.AddListener<&Listener::Ping>(&a);
    e.AddListener(&b, &Listener::Ping);
    e.AddConfigured(Configured(b, "Ping"));
    // The configured listener is not part of this count.
    EXPECT_EQ(e.RuntimeListenerCount(), 2u);
    EXPECT_TRUE(e.RemoveListener(&a, &Listener::Ping)); // added in the compile-time form
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("b.Ping", "b.Ping"));

    log.clear();
    // Takes away what was added in code and leaves what scene data set up; ClearConfigured below
    // removes that part.
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("b.Ping"));
    e.ClearConfigured();
    e.Invoke();
    // The log was not cleared after the invoke before, so a size of 1 means that the last invoke
    // added nothing.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(e.ListenerCount(), 0u);
}

// Each invoke must see the changes made since the one before, with or without a frame in between.
// The loop logs Ping, then Ping and Pong, then Ping and two Pongs, adding a Pong after each
// invoke. With Ping removed, the last invoke logs three Pongs, nine entries in all.
TEST_F(BoundEventTest, ChangesAfterAnInvokeInTheSameFrameKeepLaterInvokesRight) {
    Listener& a = Make("a");
    BoundEvent<> e;
    e.AddListener(&a, &Listener::Ping);
    for (int i = 0; i < 3; ++i) {
        e.Invoke();
        e.AddListener(&a, &Listener::Pong);
    }
    runtime.Frame();
    e.RemoveListener(&a, &Listener::Ping);
    e.Invoke();
    EXPECT_THAT(log, ElementsAre("a.Ping", "a.Ping", "a.Pong", "a.Ping", "a.Pong", "a.Pong", "a.Pong", "a.Pong", "a.Pong"));
}

} // namespace

namespace {

// Both groups must survive the move: Pong was added first, but the configured Ping still runs
// ahead of it.
TEST_F(BoundEventTest, AMovedEventKeepsItsListenersAndTheirOrder) {
    Listener& a = Make("a");
    std::vector<BoundEvent<>> events(1);
    events[0].AddListener(&a, &Listener::Pong);
    events[0].AddConfigured(Configured(a, "Ping"));
    events.resize(8); // moves the first event
    events[0].Invoke();
    EXPECT_THAT(log, ElementsAre("a.Ping", "a.Pong"));
}

} // namespace
