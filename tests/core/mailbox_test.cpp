/*
 * Posts messages and ticks the bookkeeping, which moves the waiting one into a free slot out of
 * three. Posting alone shows nothing, and a second post before the tick replaces the first.
 */
#include "colony_fixture.h"

namespace dustwell {
namespace {

class Mailbox : public CoreTest {
 protected:
  Mailbox() { Enter(); }

  /// What the player would read on opening and closing the message; "" when no bubble comes.
  std::string Deliver(Message message) {
    game().Post(message);
    Tick();
    // Emptying the slot lets the next message land in slot 1 again, where this helper looks.
    return std::exchange(state().textMesaj[1], "");
  }
};

TEST_F(Mailbox, TheLastPostTakesTheFirstFreeSlotOrIsDropped) {
  game().Post(Message::Homeless);
  for (const Message message : {Message::AllHoused, Message::WaterDayQuestion, Message::Attack, Message::Sandstorm}) {
    game().Post(message);
    Tick();
  }
  // Homeless was overwritten before any tick. The question holds its slot with a single space, and
  // Sandstorm found all three taken.
  EXPECT_EQ(state().textMesaj.items,
            (std::array<std::string, 3>{"We have all homes now!", " ", "Our colony is under attack!"}));
  for (const char* name : {"Mesaj1(Clone)", "Mesaj2_cu_raspuns101(Clone)", "Mesaj3(Clone)"})
    EXPECT_EQ(Named(name), 1) << name;
  EXPECT_EQ(Heard(Sound::SoundNotice), 3);

  state().textMesaj[2].clear();
  Tick();
  EXPECT_EQ(state().textMesaj[2], "") << "a dropped message is not tried again";
  game().Post(Message::Newcomers);
  Tick();
  EXPECT_EQ(Named("Mesaj2(Clone)"), 1);
}

TEST_F(Mailbox, GuardedMessagesShowOnceADay) {
  EXPECT_NE(Deliver(Message::Hungry), "");
  EXPECT_NE(Deliver(Message::WoodTooFar), "");
  // Hungry has set the guard of Starving too, so the stronger message is held back although it was
  // never shown.
  EXPECT_TRUE(ShownToday(state(), Message::Starving));
  EXPECT_EQ(Deliver(Message::Starving), "");
  EXPECT_EQ(Deliver(Message::WoodTooFar), "");

  // The guard of WoodTooFar is lifted by second 700 of the same day, that of Starving only by the
  // morning.
  PassSecond(700);
  EXPECT_NE(Deliver(Message::WoodTooFar), "");
  EXPECT_EQ(Deliver(Message::Starving), "");
  PassMorning();
  EXPECT_NE(Deliver(Message::Starving), "");
}

TEST_F(Mailbox, ABurialHasTwoWordingsAndAnUnknownCodeNone) {
  rolls[{0, 5}] = 3;
  EXPECT_EQ(Deliver(Message::Burial), "It was a beautiful burial ceremony, wasn't it?");
  rolls[{0, 5}] = 2;
  EXPECT_EQ(Deliver(Message::Burial), "It is a good thing to have the burial place.");
  EXPECT_EQ(Deliver(static_cast<Message>(45)), "");
  // An unknown code is still taken off the queue, so it cannot block later posts.
  EXPECT_EQ(state().mesajeInJoc, 0);
}

}  // namespace
}  // namespace dustwell
