package com.tumbletrove.game;

/** Loads the game's own library as the app would, and fires every callback: each must find its native method. */
public class LibraryCheck {
    public static void main(String[] args) throws InterruptedException {
        GameActivity.fireCallbacks();
        System.out.println("every callback found its native method");
    }
}
