/*
 * Exercises the in-process model of the Java bridge at three levels: parsing method signatures,
 * looking up and calling registered methods through an environment, and the game's call helper on
 * top of a recording shell. Classes are registered first, then found by path, and their methods
 * are looked up by name and signature together before being called. Lookups and calls hand out
 * local references that the caller must delete, so several tests end by checking that the count is
 * back at zero. Failed lookups answer with null or empty values and a log line.
 */
#include <gtest/gtest.h>

#include "Common/ShellCallHelper.h"
#include "platform/RecordingShell.h"
#include "platform/ShellEnv.h"
#include "platform/ShellRegistry.h"
#include "support/LogCapture.h"
#include "engine/SettingsStore.h"
#include "support/ShellHarness.h"

using platform::ShellCall;
using platform::ShellValue;

namespace {

TEST(ShellSignature, ParsesParametersAndReturn) {
    platform::ShellSignature sig;
    ASSERT_TRUE(platform::ShellSignature::parse("(Ljava/lang/String;ILjava/lang/String;)V", sig));
    // Each parameter is reduced to one letter, with class names dropped: String, int, String
    // becomes "LIL".
    EXPECT_EQ(std::string(sig.params().begin(), sig.params().end()), "LIL");
    EXPECT_EQ(sig.returnType(), 'V');
    ASSERT_TRUE(platform::ShellSignature::parse("()Lcom/velquor/common/MISDKManager;", sig));
    EXPECT_EQ(sig.returnClass(), "com/velquor/common/MISDKManager");
    ASSERT_TRUE(platform::ShellSignature::parse("([BLjava/lang/String;)V", sig));
    // A byte array counts as one parameter, shown by its bracket; its element type B does not
    // appear as a parameter of its own.
    EXPECT_EQ(std::string(sig.params().begin(), sig.params().end()), "[L");
    // In order: empty text, no return type, an unclosed list, an unknown type letter, an empty
    // class name, text after the return type, and no opening bracket.
    for (const char* bad : {"", "()", "(I", "(Q)V", "(L;)V", "()VV", "I()V"})
        EXPECT_FALSE(platform::ShellSignature::parse(bad, sig)) << bad;
}

class ShellEnvTest : public ::testing::Test {
protected:
    // The environment keeps a pointer to the registry, so the registry is declared before it and
    // outlives it. Classes defined after the environment was built are still found.
    ShellEnvTest() : m_env(&m_registry) {
        m_registry.defineClass("pkg/Helper").staticMethod("twice", "(I)I", [](const ShellCall& c) {
            return ShellValue::integer(c.integer(0) * 2);
        });
        // The singleton call registers a static accessor under the given name whose signature
        // returns the class itself, ()Lpkg/Push;, and methods added after it are called on that
        // object.
        m_registry.defineClass("pkg/Push").singleton("instance").method(
            "echo", "(Ljava/lang/String;)Ljava/lang/String;",
            [](const ShellCall& c) { return ShellValue::string("<" + c.text(0) + ">"); });
    }
    platform::ShellRegistry m_registry;
    platform::ShellEnv m_env;
    testsupport::LogCapture m_log;
};

TEST_F(ShellEnvTest, StringsRoundTripThroughTheStringClassWithoutLeakingLocals) {
    platform::ShellObject* s = ShellCallHelper::stoJstring(&m_env, "曹操 abc");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m_env.localRefCount(), 1u);
    // Converting back leaves no reference behind: a single delete afterwards brings the count from
    // 1 to 0.
    EXPECT_EQ(ShellCallHelper::jstringTostring(&m_env, s), "曹操 abc");
    m_env.deleteLocalRef(s);
    EXPECT_EQ(m_env.localRefCount(), 0u);
    EXPECT_EQ(ShellCallHelper::jstringTostring(&m_env, nullptr), "");
}

TEST_F(ShellEnvTest, StaticAndInstanceCallsReachTheirMethods) {
    platform::ShellClass* cls = m_env.findClass("pkg/Helper");
    platform::ShellMethodID twice = m_env.getStaticMethodID(cls, "twice", "(I)I");
    EXPECT_EQ(m_env.callStaticMethod(cls, twice, {ShellValue::integer(21)}).i, 42);
    m_env.deleteLocalRef(cls);

    cls = m_env.findClass("pkg/Push");
    platform::ShellMethodID get = m_env.getStaticMethodID(cls, "instance", "()Lpkg/Push;");
    // The accessor returns a new local reference to the shared object, which must be deleted
    // separately from the class reference.
    ShellValue self = m_env.callStaticMethod(cls, get, {});
    ASSERT_NE(self.ref(), nullptr);
    platform::ShellMethodID echo = m_env.getMethodID(cls, "echo", "(Ljava/lang/String;)Ljava/lang/String;");
    ShellValue out = m_env.callMethod(self.ref(), echo, {ShellValue::string("x")});
    EXPECT_EQ(out.text(), "<x>");
    // The class reference is cast to the common base because the elements of the braced list must
    // all have one type.
    for (auto* o : {out.ref(), self.ref(), static_cast<platform::ShellObject*>(cls)}) m_env.deleteLocalRef(o);
    EXPECT_EQ(m_env.localRefCount(), 0u);
}

TEST_F(ShellEnvTest, MissingClassMethodOrSignatureIsLoggedAndAnswersEmpty) {
    EXPECT_EQ(m_env.findClass("pkg/Nope"), nullptr);
    EXPECT_TRUE(m_log.contains("no shell class pkg/Nope"));
    platform::ShellClass* cls = m_env.findClass("pkg/Helper");
    // The signature is part of the lookup: "twice" exists, but taking a long instead of an int
    // finds nothing.
    EXPECT_EQ(m_env.getStaticMethodID(cls, "twice", "(J)I"), nullptr);
    EXPECT_TRUE(m_log.contains("no static method pkg/Helper.twice(J)I"));
    platform::ShellMethodID twice = m_env.getStaticMethodID(cls, "twice", "(I)I");
    ShellValue wrong = m_env.callStaticMethod(cls, twice, {ShellValue::string("x")});
    // A call with unfitting arguments answers with a zero of the method's declared return type. A
    // null method has no declared type, so the call further down answers Void.
    EXPECT_EQ(wrong.type, ShellValue::Type::Int);
    EXPECT_EQ(wrong.i, 0);
    EXPECT_TRUE(m_log.contains("arguments do not fit the signature"));
    EXPECT_EQ(m_env.callStaticMethod(cls, nullptr, {}).type, ShellValue::Type::Void);
    m_env.deleteLocalRef(cls);
}

TEST(RecordingShell, RecordsCallsAndAnswersAsScripted) {
    testsupport::ShellHarness h;
    h.shell().answer("JavaToCppHelper", "getVersion", ShellValue::string("2.3.1"));
    ShellCallHelper* helper = ShellCallHelper::getInstance();
    EXPECT_EQ(helper->callStatic("JavaToCppHelper", "getVersion", "()Ljava/lang/String;").text, "2.3.1");
    // No answer was scripted for this method, so it yields false, yet the call is still recorded.
    EXPECT_FALSE(helper->isconnectWIFI());
    helper->callInstance("PushMessageManager", "instance", "pushMessage", "(Ljava/lang/String;ILjava/lang/String;)V",
                         {"hi", 120, "tip"});
    // Fetching the object through instance() does not appear in the transcript; an instance call
    // is recorded as one line for the method itself.
    EXPECT_EQ(h.shell().transcript(),
              "JavaToCppHelper.getVersion()\n"
              "JavaToCppHelper.isconnectWIFI()\n"
              "PushMessageManager.pushMessage(\"hi\", 120, \"tip\")\n");
    auto calls = h.shell().calls();
    EXPECT_EQ(calls[2].classPath, "com/velquor/common/PushMessageManager");
    EXPECT_EQ(calls[2].signature, "(Ljava/lang/String;ILjava/lang/String;)V");
    EXPECT_TRUE(calls[2].instance);
    EXPECT_EQ(h.shell().env()->localRefCount(), 0u);
}

TEST(RecordingShell, ClassPathComesFromThePackageSetting) {
    testsupport::ShellHarness h;
    testsupport::LogCapture log;
    // The setting is put directly in front of the class name, so it must end with a slash:
    // "org/other/" gives org/other/JavaToCppHelper.
    engine::SettingsStore::getInstance()->setStringForKey("PACKEAGE", "org/other/");
    ShellCallHelper::Answer a = ShellCallHelper::getInstance()->callStatic("JavaToCppHelper", "getRam", "()I");
    EXPECT_FALSE(a.reached);
    EXPECT_TRUE(log.contains("no shell class org/other/JavaToCppHelper"));
    // A call whose class can't be found never reaches the recorder, so a test must look at the log
    // to notice it.
    EXPECT_EQ(h.shell().calls().size(), 0u);
}

}  // namespace
