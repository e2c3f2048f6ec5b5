/*
 * Opens the map twice, with harness defaults and then at 1024x768 in German, saving five pictures
 * per pass; 0_1.png is the first of the second pass.
 */
#include "Tests/Support/ShellRun.h"
using namespace Lanternfold;
TEST(Shots, Map){ for (int k=0;k<2;++k){ ShellRun run(k?HarnessOptions{.Width=1024,.Height=768,.Locale="de"}:HarnessOptions{}); int n=0;
 // Settling first keeps moving windows out of the picture.
 auto shot=[&]{run.Settle(); run.Shot(Format("/tmp/s/{0}_{1}.png",n++,k));}; auto c=[&](const char*p){ EXPECT_TRUE(run.TapControl(p))<<p; run.Settle();};
 run.OpenMap(3,[]{Profile::Data().Level=4; Profile::JackData().TotalClues=1; Profile::CityQuestsData().LastTime-=100000; Profile::GiveInventoryItem(1);}); shot(); c("Quest"); shot(); c("Item0"); shot(); run.Back(); run.Settle(); c("Locations"); c("Menu"); shot(); c("InventoryShop"); run.Settle(); c("Item13"); shot(); run.TakeErrors();}}
