import { useCallback, useEffect, useMemo, useState } from 'react';
import { debounce } from '../messageFormat/debounce';
import { displayNameError } from './displayNameRules';
import { updateProfile } from './updateProfile';

/** Quiet time after the last keystroke before a name is sent. */
export const DISPLAY_NAME_SAVE_DELAY_MS = 500;
/** Quiet time after the last saved reply before "saved" is shown. */
export const DISPLAY_NAME_SAVED_NOTICE_DELAY_MS = 1000;

/** The profile's display name: checked on every change, a valid one saved once typing pauses. */
export function useDisplayNameEditor(initialName: string) {
  const [displayName, setDisplayName] = useState(initialName);
  const [error, setError] = useState<string | null>(null);
  const [savedVisible, setSavedVisible] = useState(false);

  const showSaved = useMemo(() => debounce(() => setSavedVisible(true), DISPLAY_NAME_SAVED_NOTICE_DELAY_MS), []);
  const save = useMemo(
    () => debounce((name: string) => void updateProfile({ displayName: name }, showSaved, setError), DISPLAY_NAME_SAVE_DELAY_MS),
    [showSaved],
  );
  // Closing the dialog or leaving the tab drops an edit that is still waiting.
  useEffect(
    () => () => {
      save.cancel();
      showSaved.cancel();
    },
    [save, showSaved],
  );

  const change = (name: string) => {
    setDisplayName(name);
    setError(null);
    setSavedVisible(false);
    const invalid = displayNameError(name);
    if (invalid !== undefined) {
      // An earlier valid value still waiting must not be saved under a field that shows an error.
      save.cancel();
      setError(invalid);
      return;
    }
    save(name);
  };

  const hideSaved = useCallback(() => setSavedVisible(false), []);

  return { displayName, error, savedVisible, hideSaved, change };
}
