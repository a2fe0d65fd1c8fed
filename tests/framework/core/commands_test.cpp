/*
 * Chains of commands are bound to signals and fired here, to check the order they run in and what
 * locking, canceling, throwing and disposing do to them. The commands below write into a Diary
 * that the fixture binds into the container beside the bus, so a test binds its chains, calls
 * Build, fires, and reads the lines. Commands that lock themselves are kept in the Diary, and the
 * test unlocks them by hand. The last test follows a provider through the life of a scene object.
 */
#include "engine/inject/context.h"
#include "framework/core/binding/provider.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "tests/support/engine_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Knock {
  std::string caller;
};
struct Echo {};

struct Diary {
  std::vector<std::string> lines;
  std::vector<Ref<LockableCommand>> held;
};

template <char Name>
struct Note : LockableCommand {
  // The pointers are kept past this call, so the Diary and the signal have to outlive the command.
  // Run allows for a null signal.
  void Init(Diary& injectedDiary, const Knock* signal) {
    diary = &injectedDiary;
    knock = signal;
  }
  // The conditional yields a std::string even for "", so Name is joined as a character: 'a' with
  // caller "1" gives "a1".
  void Run() override { diary->lines.push_back(Name + (knock ? knock->caller : "")); }

  Diary* diary = nullptr;
  const Knock* knock = nullptr;
};

struct Hold : Note<'h'> {
  void Run() override {
    Lock();
    diary->held.push_back(*this);
  }
};

// Two unlocks precede the one lock, and the chain is still expected to go on at once, as "b1" in
// the first test shows.
struct ReleasedEarly : LockableCommand {
  void Run() override {
    Unlock();
    Unlock();
    Lock();
  }
};

struct Throw : LockableCommand {
  void Run() override { throw std::runtime_error("broken"); }
};

class CommandChains : public EngineTest {
 protected:
  CommandChains() {
    container.BindInstance(bus);
    container.BindInstance(diary);
    bus.Declare<Knock>();
    bus.Declare<Echo>();
  }

  SignalBus bus;
  Diary diary;
  // Declared last, so it is destroyed first, while the bus and diary bound into it still exist.
  Container container;
};

TEST_F(CommandChains, CommandsThatNeverWaitRunInsideTheFiring) {
  BindSignalToCommand<Knock>(container)
      .To<Note<'a'>>()
      .To<ReleasedEarly>()
      .To<SignalWrapper<Echo>>()
      .To<Note<'b'>>();
  BindSignalToCommand<Knock>(container).To<Note<'c'>>();
  BindSignalToCommand<Echo>(container).To<Note<'e'>>();
  container.Build();

  bus.Fire(Knock{"1"});
  // "e" comes before "b1" because the wrapper fires Echo from inside the chain, and Echo's own
  // chain finishes first.
  EXPECT_THAT(diary.lines, ElementsAre("a1", "e", "b1", "c1"));

  container.Dispose();
  bus.Fire(Knock{"2"});
  EXPECT_EQ(diary.lines.size(), 4);
}

TEST_F(CommandChains, FiringsInterleaveAndEachKeepsItsPayload) {
  BindSignalToCommand<Knock>(container).To<Hold>().To<Note<'a'>>();
  container.Build();
  bus.Fire(Knock{"1"});
  bus.Fire(Knock{"2"});
  // Passing frames alone must not release a locked command.
  Step(3);
  EXPECT_THAT(diary.lines, IsEmpty());

  // Unlocking in reverse shows that the two firings have separate commands and payloads: "a2" is
  // written before "a1".
  diary.held[1]->Unlock();
  diary.held[0]->Unlock();
  EXPECT_THAT(diary.lines, ElementsAre("a2", "a1"));

  // A command is still there for the rest of the call that unlocked it.
  EXPECT_TRUE(diary.held[0]);
  Step();
  EXPECT_FALSE(diary.held[0]);
}

TEST_F(CommandChains, ACanceledCommandEndsItsChainOnceItIsUnlocked) {
  BindSignalToCommand<Knock>(container).To<Hold>().To<ReleasedEarly>().To<Throw>();
  container.Build();
  bus.Fire<Knock>();

  diary.held[0]->Cancel();
  // Cancel by itself ends nothing yet; the chain is given up at Unlock, and Throw never runs.
  EXPECT_THAT(log.warnings, IsEmpty());
  diary.held[0]->Unlock();
  EXPECT_THAT(log.warnings, ElementsAre("Command: Corvane.Hold was canceled. Commands:\n"
                                        "Corvane.ReleasedEarly\nCorvane.Throw\nwere skipped"));
}

TEST_F(CommandChains, AThrowingCommandEndsOnlyItsOwnChain) {
  BindSignalToCommand<Knock>(container).To<Throw>().To<Note<'a'>>();
  BindSignalToCommand<Knock>(container).To<Note<'b'>>();
  container.Build();
  bus.Fire<Knock>();

  // The signal was fired without a caller, so the line is the bare name.
  EXPECT_THAT(diary.lines, ElementsAre("b"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Error occurred while processing command for signal: Corvane.Knock. See next log "
                          "for more details",
                          testing::HasSubstr("broken")));
}

class Lighthouse : public SceneProvided<Lighthouse> {
  FIELDS(Lighthouse, (SceneProvided<Lighthouse>), (), ());
};

TEST_F(CommandChains, AProviderHasItsSceneObjectFromItsStartToItsEnd) {
  BindProvider<Lighthouse>(container);
  const auto& provider = container.Resolve<IProvider<Lighthouse>>();
  Object& object = LoadScene("{}").CreateChild("Lighthouse");
  Lighthouse& lighthouse = container.AddComponent<Lighthouse>(object);
  // AddComponent alone does not fill the provider; that takes the next step.
  EXPECT_FALSE(provider.Instance());
  Step();
  EXPECT_EQ(provider.Instance().Get(), &lighthouse);
  object.Destroy();
  Step();
  EXPECT_FALSE(provider.Instance());
}

}  // namespace
}  // namespace Corvane
