import { useCallback, useState, type DragEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { useMessagesStore } from '../data';
import { i18n } from '../platform/i18n/i18n';
import { pickImageFile } from './pickImageFile';

const carriesFiles = (event: DragEvent) => [...event.dataTransfer.types].includes('Files');

/** The feed as a drop zone: a dropped picture opens the send dialog, unless a message is being edited. */
export function useFeedFileDrop() {
  const { t } = useTranslation(undefined, { i18n });
  const [over, setOver] = useState(false);
  const [notice, setNotice] = useState<string | null>(null);
  const dismissNotice = useCallback(() => setNotice(null), []);
  const editing = () => useMessagesStore.getState().editingPost !== null;

  const handlers = {
    onDragOver: (event: DragEvent<HTMLElement>) => {
      if (editing() || !carriesFiles(event)) return;
      event.preventDefault();
      setOver(true);
    },
    onDragLeave: (event: DragEvent<HTMLElement>) => {
      const next = event.relatedTarget;
      if (!(next instanceof Node) || !event.currentTarget.contains(next)) setOver(false);
    },
    onDrop: (event: DragEvent<HTMLElement>) => {
      setOver(false);
      if (editing()) return;
      const { file, hasOtherFile } = pickImageFile(event.dataTransfer);
      if (!file && !hasOtherFile) return;
      event.preventDefault();
      if (file) useMessagesStore.getState().setPendingAttachmentFile(file);
      else setNotice(t('composer.filesNotSupported'));
    },
  };
  return { over, notice, dismissNotice, handlers };
}
