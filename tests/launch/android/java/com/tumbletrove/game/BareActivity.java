package com.tumbletrove.game;

/** An activity that offers none of the methods the game calls. */
public class BareActivity {
    public static String takeCalls() { return ""; }
}
